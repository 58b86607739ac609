#pragma once

#include <string>

#include "engine/base/Vector2.h"

namespace tarn {

// Pointer identifiers: the mouse uses one identifier per button, so that a button held down
// while another is pressed is a pointer of its own; touch fingers count up from
// kFirstTouchPointer in the order they went down (a lifted finger frees its number).
inline constexpr int kMousePointerPrimary = 0;
inline constexpr int kMousePointerSecondary = 1;
inline constexpr int kMousePointerMiddle = 2;
inline constexpr int kFirstTouchPointer = 10;

// The button of a pointer event. Touches are Primary.
enum class PointerButton { Primary, Secondary, Middle };

const char* ToString(PointerButton button);

enum class Key {
    Unknown,
    Escape,  // also the phone's back key
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Home,
    End,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
};

const char* ToString(Key key);

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    TextInput,      // typed text, already composed (UTF-8)
    WindowResized,  // new drawable size in `width` x `height`
    FocusLost,
    FocusGained,
    QuitRequested,  // the window was closed
};

// One event from the user or the window. Positions are in window pixels, origin at the
// top-left corner, y downwards.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = kMousePointerPrimary;
    PointerButton button = PointerButton::Primary;
    Vector2 position;
    Key key = Key::Unknown;
    bool repeat = false;  // a key held down and repeated by the system
    std::string text;
    int width = 0;
    int height = 0;

    static InputEvent PointerDown(int id, Vector2 pos, PointerButton b = PointerButton::Primary);
    static InputEvent PointerMove(int id, Vector2 pos, PointerButton b = PointerButton::Primary);
    static InputEvent PointerUp(int id, Vector2 pos, PointerButton b = PointerButton::Primary);
    static InputEvent KeyDown(Key k, bool repeat = false);
    static InputEvent KeyUp(Key k);
    static InputEvent Text(std::string utf8);
    static InputEvent Resized(int w, int h);
    static InputEvent Quit();
};

// Yields the events that arrived since the last frame, oldest first.
class IInputSource {
  public:
    virtual ~IInputSource() = default;
    // Fills `event` and returns true while events remain.
    virtual bool Poll(InputEvent& event) = 0;
    // Text entry (an on-screen keyboard on a phone) is wanted while a text field has focus.
    virtual void SetTextInputActive(bool active) = 0;
};

}  // namespace tarn
