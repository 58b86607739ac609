/*
 * Turns SDL events into the engine's input events and keeps them in one queue until Poll hands
 * them over. Handle picks the path by event type: keys, controller buttons and the left stick
 * become key codes and go through the held-input record, which is passed the queue, while mouse,
 * wheel, finger and file-drop events are queued directly. The mouse button that owns the pointer
 * and the last mouse position are kept between events, because wheel events and ReleaseAll need
 * them. ReleaseAll adds its releases to the same queue, so they reach the engine after whatever
 * was already waiting.
 */
#include "engine/backend/sdl/SdlInputSource.h"

#include <SDL.h>

#include <cstdlib>

namespace tarn {

// The place on the keyboard is tried before the key's label, so the order of the two switches
// matters. On a French AZERTY layout the key labelled Z sits where W is on QWERTY: it returns W
// here and never reaches the SDLK_z case below.
KeyCode KeyFromSdl(int scancode, int keycode) {
    switch (scancode) {
        case SDL_SCANCODE_UP:
            return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
            return KeyCode::Down;
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;
        default:
            break;
    }
    switch (keycode) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_m:
            return KeyCode::M;
        case SDLK_p:
            return KeyCode::P;
        case SDLK_r:
            return KeyCode::R;
        case SDLK_t:
            return KeyCode::T;
        case SDLK_f:
            return KeyCode::F;
        // On a US layout plus is Shift and the equals key, and SDL reports the key without its
        // Shift, so the equals key has to count as plus too.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KeyCode::Control;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::Shift;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_QUESTION:
        case SDLK_SLASH:  // "?" is Shift and "/" on most layouts
            return KeyCode::Question;
        case SDLK_z:
            return KeyCode::Z;
        case SDLK_y:
            return KeyCode::Y;
        default:
            return KeyCode::Unknown;
    }
}

namespace {

KeyCode KeyFromController(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::Right;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::Enter;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::P;  // pause
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::M;  // the map view
        default:
            return KeyCode::Unknown;
    }
}

// Buttons other than right and middle, such as the side buttons, count as the primary one.
PointerButton ButtonFromSdl(int button) {
    switch (button) {
        case SDL_BUTTON_RIGHT:
            return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return PointerButton::Primary;
    }
}

}  // namespace

void SdlInputSource::Key(KeyCode key, bool down) {
    _held.Key(key, down, _queue);
}

// Turns an analogue axis into arrow key presses. With marks at 16000 and 8000, a reading of 17000
// presses Right, 12000 keeps it held and 7999 lets it go.
void SdlInputSource::Stick(int axis, int value) {
    KeyCode negative = KeyCode::Unknown;
    KeyCode positive = KeyCode::Unknown;
    int* tilt = nullptr;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = KeyCode::Left;
        positive = KeyCode::Right;
        tilt = &_stickX;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        negative = KeyCode::Up;  // the stick's y grows downwards
        positive = KeyCode::Down;
        tilt = &_stickY;
    } else {
        return;
    }
    // Past the press mark the stick holds its arrow down; it lets go only once it is back
    // inside the release mark, so a thumb resting near the mark does not flicker.
    int now = *tilt;
    // Between the two marks no branch applies and the old state stays. Exactly 16000 already
    // presses, and exactly 8000 still holds.
    if (value >= kStickPress) {
        now = 1;
    } else if (value <= -kStickPress) {
        now = -1;
    } else if (std::abs(value) < kStickRelease) {
        now = 0;
    }
    // A moving stick sends many readings; those that leave the arrow as it was queue nothing.
    if (now == *tilt) {
        return;
    }
    // The old arrow is let go before the new one is pressed. A jump from 17000 to -17000 gives
    // Right up and then Left down, so the two are not held together.
    if (*tilt != 0) {
        Key(*tilt > 0 ? positive : negative, false);
    }
    *tilt = now;
    if (now != 0) {
        Key(now > 0 ? positive : negative, true);
    }
}

int SdlInputSource::FingerPointer(std::int64_t finger, bool take) {
    return _held.FingerPointer(finger, take);
}

bool SdlInputSource::Handle(const SDL_Event& e, float scaleX, float scaleY, int targetWidth,
                            int targetHeight) {
    // Window y grows downwards and target y upwards. With a target height of 800 and a scale of 1,
    // a mouse y of 200 becomes 600.
    auto mouseAt = [&](int x, int y) {
        return Vector2(float(x) * scaleX, float(targetHeight) - float(y) * scaleY);
    };
    // Fingers come as fractions of the window, so they are multiplied by the target size and need
    // no scale: a y of 0.25 at height 800 becomes 600.
    auto fingerAt = [&](float x, float y) {
        return Vector2(x * float(targetWidth), float(targetHeight) - y * float(targetHeight));
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(KeyFromSdl(e.key.keysym.scancode, e.key.keysym.sym), e.type == SDL_KEYDOWN);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Key(KeyFromController(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Stick(e.caxis.axis, e.caxis.value);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return true;  // the finger events tell it
            }
            _mousePosition = mouseAt(e.motion.x, e.motion.y);
            _queue.push_back(InputEvent::PointerMove(_mousePosition, kMousePointer));
            return true;
        case SDL_MOUSEBUTTONDOWN: {
            // The first button pressed owns the pointer until it is released. With left held, a
            // right press is dropped here and its release is dropped below, as it does not match
            // the stored button.
            if (e.button.which == SDL_TOUCH_MOUSEID || _mouseButton != -1) {
                return true;  // a second button while one holds the pointer changes nothing
            }
            _mouseButton = e.button.button;
            _mousePosition = mouseAt(e.button.x, e.button.y);
            InputEvent down = InputEvent::PointerDown(_mousePosition, kMousePointer);
            down.button = ButtonFromSdl(e.button.button);
            _queue.push_back(down);
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != _mouseButton) {
                return true;
            }
            _mouseButton = -1;
            _mousePosition = mouseAt(e.button.x, e.button.y);
            InputEvent up = InputEvent::PointerUp(_mousePosition, kMousePointer);
            up.button = ButtonFromSdl(e.button.button);
            _queue.push_back(up);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // A purely sideways scroll has a y of 0 and is taken without queuing anything.
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) {
                return true;
            }
            float steps = float(e.wheel.y);
            // SDL reports flipped values when the system scrolls the "natural" way; the sign is
            // turned back so that a positive step means the same on either setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                steps = -steps;
            }
            _queue.push_back(InputEvent::Wheel(_mousePosition, steps));
            return true;
        }
        case SDL_FINGERDOWN:
            _queue.push_back(InputEvent::PointerDown(fingerAt(e.tfinger.x, e.tfinger.y),
                                                     FingerPointer(e.tfinger.fingerId, true)));
            return true;
        case SDL_FINGERMOTION: {
            // Looks the finger up without claiming a number for it; a negative result means it is
            // not being tracked, and its movement is ignored.
            int pointer = FingerPointer(e.tfinger.fingerId, false);
            if (pointer >= 0) {
                _queue.push_back(
                    InputEvent::PointerMove(fingerAt(e.tfinger.x, e.tfinger.y), pointer));
            }
            return true;
        }
        case SDL_FINGERUP: {
            // The number is read before the finger is dropped, because the release event still has
            // to carry it.
            int pointer = FingerPointer(e.tfinger.fingerId, false);
            if (pointer >= 0) {
                _held.DropFinger(e.tfinger.fingerId);
                _queue.push_back(
                    InputEvent::PointerUp(fingerAt(e.tfinger.x, e.tfinger.y), pointer));
            }
            return true;
        }
        case SDL_DROPFILE:
            if (e.drop.file != nullptr) {
                _queue.push_back(InputEvent::FileDrop(e.drop.file));
                // SDL hands ownership of the file name to whoever takes the event, so a drop event
                // must pass through here just once.
                SDL_free(e.drop.file);
            }
            return true;
        default:
            return false;
    }
}

// Goes straight to the queue and past the held-key record, so the key does not count as held
// afterwards.
void SdlInputSource::PushKeyPress(KeyCode key) {
    _queue.push_back(InputEvent::KeyDown(key));
    _queue.push_back(InputEvent::KeyUp(key));
}

void SdlInputSource::ReleaseAll() {
    _held.ReleaseKeys(_queue);
    // Clearing the stored button means that the real release, should it still arrive, no longer
    // matches and queues no second PointerUp. The last known position stands in, as there is no
    // event to read one from.
    if (_mouseButton != -1) {
        _mouseButton = -1;
        _queue.push_back(InputEvent::PointerUp(_mousePosition, kMousePointer));
    }
}

// Appends to what the caller already has in the list, and clears the queue so that no event is
// delivered twice.
void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), _queue.begin(), _queue.end());
    _queue.clear();
}

}  // namespace tarn
