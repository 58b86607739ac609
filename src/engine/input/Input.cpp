#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace tarn {

namespace {
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Fullscreen) + 1;

struct InputState {
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    Vector2 pointer;
    std::vector<InputEvent> events;
};

InputState& State() {
    static InputState state;
    return state;
}

std::size_t Index(KeyCode key) {
    return std::min(static_cast<std::size_t>(key), kKeyCount - 1);
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return State().down[Index(key)];
}
bool Input::GetKey(KeyCode key) {
    return State().held[Index(key)];
}
Vector2 Input::PointerPosition() {
    return State().pointer;
}
const std::vector<InputEvent>& Input::FrameEvents() {
    return State().events;
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    InputState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    s.events = events;
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEventType::KeyDown:
                s.down[Index(e.key)] = true;
                s.held[Index(e.key)] = true;
                break;
            case InputEventType::KeyUp:
                s.up[Index(e.key)] = true;
                s.held[Index(e.key)] = false;
                break;
            default:
                if (e.pointerId == 0) {
                    s.pointer = e.position;
                }
                break;
        }
    }
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace tarn
