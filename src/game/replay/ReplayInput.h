#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/input/Input.h"
#include "game/replay/Replay.h"

namespace tarn {

class Engine;

// Plays a replay back as touches: every step becomes a pointer going down or up at the
// centre of its control's rectangle on the screen, in the step's frame, so the game sees
// exactly what a person's finger would give it. Each held control has a finger of its own.
// A control that is not on the screen (or hidden) is reported once per step and skipped.
class ReplayInput : public IInputSource {
  public:
    ReplayInput(Engine& engine, Replay replay);

    void Poll(std::vector<InputEvent>& out) override;

    const Replay& GetReplay() const { return _replay; }
    // Adds a step after the others (a session driven command by command); false, and nothing
    // added, for a step before the last one.
    bool Append(ReplayStep step);
    // Whether every step has been handed to the engine.
    bool Done() const { return _next >= _replay.steps.size(); }

  private:
    bool Locate(const ReplayStep& step, Vector2& at) const;

    Engine& _engine;
    Replay _replay;
    std::size_t _next = 0;
    std::map<std::string, int> _held;  // control -> the finger holding it
    int _nextFinger = 1;
};

}  // namespace tarn
