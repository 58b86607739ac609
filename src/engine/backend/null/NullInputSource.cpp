#include "engine/backend/null/NullInputSource.h"

namespace tarn {

void NullInputSource::PushPointerDown(int pointerId, Vector2 position, PointerButton button) {
    Push(InputEvent::PointerDown(pointerId, position, button));
}

void NullInputSource::PushPointerMove(int pointerId, Vector2 position, PointerButton button) {
    Push(InputEvent::PointerMove(pointerId, position, button));
}

void NullInputSource::PushPointerUp(int pointerId, Vector2 position, PointerButton button) {
    Push(InputEvent::PointerUp(pointerId, position, button));
}

void NullInputSource::PushKeyPress(Key key) {
    Push(InputEvent::KeyDown(key));
    Push(InputEvent::KeyUp(key));
}

bool NullInputSource::Poll(InputEvent& event) {
    if (_queue.empty()) {
        return false;
    }
    event = std::move(_queue.front());
    _queue.pop_front();
    return true;
}

}  // namespace tarn
