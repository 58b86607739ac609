#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace tarn {

// An input source fed by code: tests and replays push events, and the engine takes them all
// at the start of the next frame.
class NullInputSource : public IInputSource {
  public:
    void Push(const InputEvent& event) { _queue.push_back(event); }
    void PushPointerDown(int pointerId, Vector2 position,
                         PointerButton button = PointerButton::Primary);
    void PushPointerMove(int pointerId, Vector2 position,
                         PointerButton button = PointerButton::Primary);
    void PushPointerUp(int pointerId, Vector2 position,
                       PointerButton button = PointerButton::Primary);
    void PushWheel(Vector2 position, float steps) { Push(InputEvent::Wheel(position, steps)); }
    // A key going down and up again within one frame.
    void PushKeyPress(KeyCode key);

    void Poll(std::vector<InputEvent>& out) override;
    std::size_t Pending() const { return _queue.size(); }

  private:
    std::vector<InputEvent> _queue;
};

}  // namespace tarn
