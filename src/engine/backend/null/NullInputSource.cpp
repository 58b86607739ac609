/*
 * Queues events pushed by code and hands them over, in the order they came, when Poll is called.
 */
#include "engine/backend/null/NullInputSource.h"

namespace tarn {

namespace {
InputEvent Pointer(InputEvent e, PointerButton button) {
    // `e` is a copy, so the caller's event keeps its button.
    e.button = button;
    return e;
}
}  // namespace

void NullInputSource::PushPointerDown(int pointerId, Vector2 position, PointerButton button) {
    Push(Pointer(InputEvent::PointerDown(position, pointerId), button));
}

void NullInputSource::PushPointerMove(int pointerId, Vector2 position, PointerButton button) {
    Push(Pointer(InputEvent::PointerMove(position, pointerId), button));
}

void NullInputSource::PushPointerUp(int pointerId, Vector2 position, PointerButton button) {
    Push(Pointer(InputEvent::PointerUp(position, pointerId), button));
}

void NullInputSource::PushKeyPress(KeyCode key) {
    Push(InputEvent::KeyDown(key));
    Push(InputEvent::KeyUp(key));
}

void NullInputSource::Poll(std::vector<InputEvent>& out) {
    // Events go after whatever `out` already holds, and the queue is then emptied so that none is
    // delivered twice.
    out.insert(out.end(), _queue.begin(), _queue.end());
    _queue.clear();
}

}  // namespace tarn
