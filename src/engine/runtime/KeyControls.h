#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace tarn {

class Engine;

// Keys that work the on-screen controls. While a bound key is held, a pointer of its own rests
// on the middle of its control, exactly as a finger would: the press and the release go
// through the same routing as a touch, so the widgets and whatever listens to them cannot
// tell a key from a finger, and a replay recorder writes the presses down as presses of the
// control. A key does nothing while its control is hidden or covered by another widget.
// The key events themselves still reach the engine (Input::GetKeyDown and the text fields),
// marked as taken. When a key is let go while others are held, the latest of them presses
// its control again: a finger that lifts stops the player (hold Right, tap Up: the player
// stops), but a keyboard player expects to keep walking right.
//
//   KeyControls keys(engine, backendInput);
//   keys.Bind(KeyCode::Up, "Canvas/Controls/Up");
//   engine.SetInputSource(&keys);
class KeyControls : public IInputSource {
  public:
    // Pointers of keys are numbered from here, one per key.
    static constexpr int kFirstKeyPointer = kFirstPointerOfKeys + 100;

    KeyControls(Engine& engine, IInputSource& source);

    // `key` holds down the control at `controlPath` in the running screen ("Canvas/Up").
    void Bind(KeyCode key, std::string controlPath);

    void Poll(std::vector<InputEvent>& out) override;

  private:
    struct Held {
        KeyCode key = KeyCode::Unknown;
        int pointer = 0;
        Vector2 at;
    };

    bool Locate(const std::string& controlPath, Vector2& at) const;

    Engine& _engine;
    IInputSource& _source;
    std::map<KeyCode, std::string> _bindings;
    std::vector<Held> _held;  // in the order the keys went down
    std::vector<InputEvent> _incoming;
};

}  // namespace tarn
