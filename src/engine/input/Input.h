#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Vector2.h"

namespace tarn {

enum class KeyCode : std::uint8_t {
    Unknown,
    Escape,  // the back key on phones
    Enter,
    Space,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    M,
    P,
    R,
    T,
    F,
    Plus,   // the "+" / "=" key and the keypad's "+"
    Minus,  // the "-" key and the keypad's "-"
    Delete,
    Z,
    Y,
    Control,     // either Ctrl key
    Shift,       // either Shift key
    F1,          // help
    Question,    // the "?" key (Shift and "/" on most keyboards)
    Fullscreen,  // the window's fullscreen switch: F11, or Alt and Return (keep it last)
    // (the number of keys follows from the last one)
};

enum class InputEventType : std::uint8_t {
    PointerDown,
    PointerUp,
    PointerMove,
    KeyDown,
    KeyUp,
    Wheel,    // the mouse wheel turned, over `position`
    FileDrop  // a file was dropped on the window; `path` names it
};

// The mouse button behind a pointer event; touches are Primary.
enum class PointerButton : std::uint8_t { Primary, Secondary, Middle };

// Pointers numbered from here are pressed by keys (the keyboard's focus, the keys that work
// the on-screen controls), never by the mouse or a finger.
constexpr int kFirstPointerOfKeys = 900;

// One thing the user did. Pointer positions are in window pixels with the origin at the
// bottom-left corner and y up; pointer 0 is the mouse or the first finger.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::Unknown;
    PointerButton button = PointerButton::Primary;
    float wheel = 0.0f;  // wheel steps: positive turned away from the user (up), negative towards
    // A key that already worked an on-screen control (see KeyControls): it still reaches
    // the engine, but nothing else takes it as a command of its own.
    bool taken = false;
    std::string path{};  // the dropped file of a FileDrop

    static InputEvent PointerDown(Vector2 p, int id = 0) {
        return {InputEventType::PointerDown, id, p, KeyCode::Unknown};
    }
    static InputEvent PointerUp(Vector2 p, int id = 0) {
        return {InputEventType::PointerUp, id, p, KeyCode::Unknown};
    }
    static InputEvent PointerMove(Vector2 p, int id = 0) {
        return {InputEventType::PointerMove, id, p, KeyCode::Unknown};
    }
    static InputEvent KeyDown(KeyCode k) { return {InputEventType::KeyDown, 0, {}, k}; }
    static InputEvent KeyUp(KeyCode k) { return {InputEventType::KeyUp, 0, {}, k}; }
    static InputEvent FileDrop(std::string file) {
        InputEvent e{InputEventType::FileDrop, 0, {}, KeyCode::Unknown};
        e.path = std::move(file);
        return e;
    }
    static InputEvent Wheel(Vector2 p, float steps) {
        InputEvent e{InputEventType::Wheel, 0, p, KeyCode::Unknown};
        e.wheel = steps;
        return e;
    }
};

// Where a frame's events come from: the window backend, or a script in headless runs.
class IInputSource {
  public:
    virtual ~IInputSource() = default;
    // Appends the events that arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

// Who receives a frame's events during the input phase (the UI model).
class IInputHandler {
  public:
    virtual ~IInputHandler() = default;
    virtual void HandleInput(const std::vector<InputEvent>& events) = 0;
};

// An engine's keys and pointers as of its current frame, for components that poll (through
// Component::GetInput()).
class Input {
  public:
    bool GetKeyDown(KeyCode key) const;                   // went down during this frame
    bool GetKey(KeyCode key) const;                       // held
    Vector2 PointerPosition() const { return _pointer; }  // last known position of pointer 0
    const std::vector<InputEvent>& FrameEvents() const { return _events; }

    // Called by the engine once per frame with that frame's events.
    void BeginFrame(const std::vector<InputEvent>& events);

  private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Fullscreen) + 1;
    static std::size_t Index(KeyCode key);

    std::array<bool, kKeyCount> _held{};
    std::array<bool, kKeyCount> _down{};
    std::array<bool, kKeyCount> _up{};
    Vector2 _pointer;
    std::vector<InputEvent> _events;
};

}  // namespace tarn
