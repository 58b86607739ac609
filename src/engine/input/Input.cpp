/*
 * Turns each frame's events into key and pointer state: down and up marks last one frame, while
 * held keys and the pointer carry over.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace tarn {

std::size_t Input::Index(KeyCode key) {
    // A value past the last key shares the last slot, which keeps the index in range.
    return std::min(static_cast<std::size_t>(key), kKeyCount - 1);
}

bool Input::GetKeyDown(KeyCode key) const {
    return _down[Index(key)];
}
bool Input::GetKey(KeyCode key) const {
    return _held[Index(key)];
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    _down.fill(false);
    _up.fill(false);
    _events = events;
    // Events apply in order, so a key pressed and released within one frame is down but not held.
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEventType::KeyDown:
                _down[Index(e.key)] = true;
                _held[Index(e.key)] = true;
                break;
            case InputEventType::KeyUp:
                _up[Index(e.key)] = true;
                _held[Index(e.key)] = false;
                break;
            default:
                if (e.pointerId == 0) {
                    _pointer = e.position;
                }
                break;
        }
    }
}

}  // namespace tarn
