#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/HeldInput.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace tarn {

// The window's mouse, touch, keyboard and game controller events as the engine's input
// events. Positions are target pixels with the origin at the bottom-left corner. The mouse is
// pointer 0; each finger gets the lowest free pointer number from 1 for as long as it
// touches. A controller's D-pad and left stick stand for the arrow keys, A for Return, B and
// Back for Escape (the back key), Start for P (pause) and Y for M (the map view). Held keys
// are let go when the window loses the keyboard.
class SdlInputSource : public IInputSource {
  public:
    static constexpr int kMousePointer = 0;
    static constexpr int kFirstFinger = HeldInput::kFirstFinger;

    // Takes one SDL event; `scale` turns window coordinates into target pixels and
    // `targetHeight` flips y. True when it was an input event.
    bool Handle(const SDL_Event& event, float scaleX, float scaleY, int targetWidth,
                int targetHeight);
    // Lets go of every held key and mouse button (the window lost the keyboard or closed).
    void ReleaseAll();

    void Poll(std::vector<InputEvent>& out) override;

    // A key going down and up again, as one press (a key the window makes of a combination).
    void PushKeyPress(KeyCode key);

  private:
    // How far the stick must lean to hold an arrow down, and come back to let it go.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 8000;

    void Key(KeyCode key, bool down);
    void Stick(int axis, int value);
    int FingerPointer(std::int64_t finger, bool take);

    std::vector<InputEvent> _queue;
    HeldInput _held;
    int _stickX = 0;  // the arrow the left stick holds: -1, 0 or 1 on each axis
    int _stickY = 0;
    int _mouseButton = -1;  // the SDL button that holds the mouse pointer down
    Vector2 _mousePosition;
};

// The engine key of an SDL key (by its place on the keyboard for the arrows and W, A, S, D);
// KeyCode::Unknown when the game has no use for it.
KeyCode KeyFromSdl(int scancode, int keycode);

}  // namespace tarn
