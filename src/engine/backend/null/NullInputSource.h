#pragma once

#include <deque>

#include "engine/backend/InputSource.h"

namespace tarn {

// An input source fed by code: tests and replays push events, the engine polls them at the
// start of the next frame.
class NullInputSource : public IInputSource {
  public:
    void Push(const InputEvent& event) { _queue.push_back(event); }
    void PushPointerDown(int pointerId, Vector2 position,
                         PointerButton button = PointerButton::Primary);
    void PushPointerMove(int pointerId, Vector2 position,
                         PointerButton button = PointerButton::Primary);
    void PushPointerUp(int pointerId, Vector2 position,
                       PointerButton button = PointerButton::Primary);
    // A key going down and up again.
    void PushKeyPress(Key key);

    bool Poll(InputEvent& event) override;
    void SetTextInputActive(bool active) override { _textInputActive = active; }

    bool TextInputActive() const { return _textInputActive; }
    std::size_t Pending() const { return _queue.size(); }

  private:
    std::deque<InputEvent> _queue;
    bool _textInputActive = false;
};

}  // namespace tarn
