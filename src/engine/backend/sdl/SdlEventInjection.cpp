/*
 * Fills SDL events by hand and pushes them into SDL's own queue. Nothing reacts during the call:
 * an injected event waits its turn among real ones until the program next takes its events. Fields
 * not set here stay zero, the window id among them.
 */
#include "engine/backend/sdl/SdlEventInjection.h"

#include <SDL.h>

namespace tarn::SdlEventInjection {

namespace {

void Finger(Uint32 type, std::int64_t finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1.0f;
    SDL_PushEvent(&e);
}

}  // namespace

void FingerDown(std::int64_t finger, float x, float y) {
    Finger(SDL_FINGERDOWN, finger, x, y);
}

void FingerMove(std::int64_t finger, float x, float y) {
    Finger(SDL_FINGERMOTION, finger, x, y);
}

void FingerUp(std::int64_t finger, float x, float y) {
    Finger(SDL_FINGERUP, finger, x, y);
}

void MouseButton(int button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // Mouse 0 is a real mouse to SdlInputSource::Handle, which drops events marked
    // SDL_TOUCH_MOUSEID.
    e.button.which = 0;
    e.button.button = Uint8(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void ControllerButton(int button, bool down) {
    static const Uint8 kButtons[] = {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                     SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                     SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_B};
    // Uint8 is one byte, so sizeof is the number of entries: 0 to 4 pass, while 5 or -1 sends
    // nothing.
    if (button < 0 || button >= int(sizeof kButtons)) {
        return;
    }
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 0;
    e.cbutton.button = kButtons[button];
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

}  // namespace tarn::SdlEventInjection
