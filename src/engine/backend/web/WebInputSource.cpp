/*
 * Turns the page's input calls into engine events and gathers them in one queue until Poll hands
 * them over. Keys and controller buttons both pass through the same held-key state, which writes
 * their events to the queue. The mouse is tracked here by the one button that holds it, while
 * fingers get their pointer numbers from the held state. ReleaseAll ends whatever is still down.
 */
#include "engine/backend/web/WebInputSource.h"

#include <utility>

namespace tarn {

// The DOM code names a key's place on the keyboard, not the letter printed on it. The match is
// exact, and several codes may share one key, as "Enter" and "NumpadEnter" do.
KeyCode KeyFromDomCode(std::string_view code) {
    static constexpr std::pair<std::string_view, KeyCode> kKeys[] = {
        {"ArrowUp", KeyCode::Up},
        {"ArrowDown", KeyCode::Down},
        {"ArrowLeft", KeyCode::Left},
        {"ArrowRight", KeyCode::Right},
        {"KeyW", KeyCode::W},
        {"KeyA", KeyCode::A},
        {"KeyS", KeyCode::S},
        {"KeyD", KeyCode::D},
        {"Escape", KeyCode::Escape},
        {"BrowserBack", KeyCode::Escape},
        {"Enter", KeyCode::Enter},
        {"NumpadEnter", KeyCode::Enter},
        {"Space", KeyCode::Space},
        {"Tab", KeyCode::Tab},
        {"Backspace", KeyCode::Backspace},
        {"KeyM", KeyCode::M},
        {"KeyP", KeyCode::P},
        {"KeyR", KeyCode::R},
        {"KeyT", KeyCode::T},
        {"KeyF", KeyCode::F},
        {"Equal", KeyCode::Plus},
        {"NumpadAdd", KeyCode::Plus},
        {"Minus", KeyCode::Minus},
        {"NumpadSubtract", KeyCode::Minus},
        {"Delete", KeyCode::Delete},
        {"ControlLeft", KeyCode::Control},
        {"ControlRight", KeyCode::Control},
        {"KeyZ", KeyCode::Z},
        {"KeyY", KeyCode::Y},
    };
    for (const auto& [name, key] : kKeys) {
        if (name == code) {
            return key;
        }
    }
    return KeyCode::Unknown;
}

namespace {

// The standard gamepad layout's buttons the game uses.
KeyCode KeyFromController(int button) {
    switch (button) {
        case 0:
            return KeyCode::Enter;  // A
        case 1:                     // B
        case 8:                     // Back
            return KeyCode::Escape;
        case 12:
            return KeyCode::Up;
        case 13:
            return KeyCode::Down;
        case 14:
            return KeyCode::Left;
        case 15:
            return KeyCode::Right;
        default:
            return KeyCode::Unknown;
    }
}

PointerButton ButtonFromDom(int button) {
    switch (button) {
        case 1:
            return PointerButton::Middle;
        case 2:
            return PointerButton::Secondary;
        // Other buttons, such as a mouse's side buttons 3 and 4, count as the main one.
        default:
            return PointerButton::Primary;
    }
}

}  // namespace

void WebInputSource::Key(std::string_view domCode, bool down) {
    _held.Key(KeyFromDomCode(domCode), down, _queue);
}

void WebInputSource::Controller(std::uint32_t buttons) {
    // Only the bits that differ from the last poll make events. If A (bit 0) was held and now only
    // Up (bit 12) is, bits 0 and 12 differ: Enter is let go and Up is pressed. A button held
    // through many polls is reported once.
    const std::uint32_t changed = buttons ^ _controller;
    _controller = buttons;
    for (int b = 0; b < 32; ++b) {
        if ((changed >> b) & 1u) {
            _held.Key(KeyFromController(b), ((buttons >> b) & 1u) != 0, _queue);
        }
    }
}

void WebInputSource::Pointer(PointerAction action, int browserPointer, bool mouse, int button,
                             Vector2 at) {
    if (mouse) {
        // Kept for ReleaseAll, which has no position of its own to report.
        _mousePosition = at;
        switch (action) {
            case PointerAction::Move:
                _queue.push_back(InputEvent::PointerMove(at, kMousePointer));
                break;
            case PointerAction::Down:
                if (_mouseButton == -1) {
                    // A second button while one holds the pointer changes nothing.
                    _mouseButton = button;
                    InputEvent down = InputEvent::PointerDown(at, kMousePointer);
                    down.button = ButtonFromDom(button);
                    _queue.push_back(down);
                }
                break;
            case PointerAction::Up:
            case PointerAction::Cancel:
                // Only the button that began the press ends it: with the main button holding,
                // letting go of the right one does nothing. A cancel ends the press whatever
                // button it names.
                if (_mouseButton != -1 &&
                    (button == _mouseButton || action == PointerAction::Cancel)) {
                    InputEvent up = InputEvent::PointerUp(at, kMousePointer);
                    up.button = ButtonFromDom(_mouseButton);
                    _mouseButton = -1;
                    _queue.push_back(up);
                }
                break;
        }
        return;
    }
    // Only a Down may give a finger a new number. A negative result means the finger has none, and
    // its event is dropped.
    const int pointer = _held.FingerPointer(browserPointer, action == PointerAction::Down);
    if (pointer < 0) {
        return;
    }
    switch (action) {
        case PointerAction::Down:
            _queue.push_back(InputEvent::PointerDown(at, pointer));
            break;
        case PointerAction::Move:
            _queue.push_back(InputEvent::PointerMove(at, pointer));
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            // The number was looked up above, so the event still carries it after the finger is
            // forgotten.
            _held.DropFinger(browserPointer);
            _queue.push_back(InputEvent::PointerUp(at, pointer));
            break;
    }
}

void WebInputSource::Wheel(Vector2 at, float steps) {
    if (steps != 0) {
        _queue.push_back(InputEvent::Wheel(at, steps));
    }
}

void WebInputSource::FileDrop(std::string path) {
    _queue.push_back(InputEvent::FileDrop(std::move(path)));
}

void WebInputSource::ReleaseAll() {
    _held.ReleaseKeys(_queue);
    // A button still held at the next poll then differs from 0 and counts as pressed anew.
    _controller = 0;
    if (_mouseButton != -1) {
        // With no button holding, a late Up from the browser for this press is ignored, so the
        // press does not end twice.
        _mouseButton = -1;
        _queue.push_back(InputEvent::PointerUp(_mousePosition, kMousePointer));
    }
    _held.ReleaseFingers(_mousePosition, _queue);
}

// Appends in order of arrival and keeps what `out` already holds; clearing the queue delivers each
// event once.
void WebInputSource::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), _queue.begin(), _queue.end());
    _queue.clear();
}

}  // namespace tarn
