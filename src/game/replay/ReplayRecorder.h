#pragma once

#include <map>
#include <string>

#include "engine/input/Input.h"
#include "game/replay/Replay.h"

namespace tarn {

class Engine;
class GameObject;
class UIEventSystem;

// Writes down what the player does with the on-screen controls, as the UI routing reports
// it: it stands in the engine's input phase in place of the UI event system, hands it every
// event and notes which control took each press and release. Press/release controls (the
// direction buttons) give "press" and "release" steps, click buttons a "click" step when the
// finger comes up over them.
class ReplayRecorder : public IInputHandler {
  public:
    // Takes the UI event system's place among the engine's input handlers until destroyed.
    ReplayRecorder(Engine& engine, UIEventSystem& events, float frameTime, std::uint64_t seed);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void HandleInput(const std::vector<InputEvent>& events) override;

    const Replay& Recorded() const { return _replay; }

  private:
    struct Held {
        GameObject* object = nullptr;
        bool pressRelease = false;
    };

    Engine& _engine;
    UIEventSystem& _events;
    Replay _replay;
    std::map<int, Held> _held;
};

}  // namespace tarn
