#include "engine/runtime/KeyControls.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace tarn {

KeyControls::KeyControls(Engine& engine, IInputSource& source) : _engine(engine), _source(source) {}

void KeyControls::Bind(KeyCode key, std::string controlPath) {
    _bindings[key] = std::move(controlPath);
}

bool KeyControls::Locate(const std::string& controlPath, Vector2& at) const {
    GameObject* control = _engine.GetScene().Find(controlPath);
    if (control == nullptr || control->IsDestroyed() || !control->IsActiveInHierarchy()) {
        return false;
    }
    auto* rect = control->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    at = rect->GetScreenRect().Center();
    // A finger there would touch whatever lies on top; the key only works its own control.
    UIEventSystem* events = UIEventSystem::Of(_engine.GetScene());
    if (events == nullptr) {
        return false;
    }
    for (GameObject* hit = events->Raycast(at); hit != nullptr; hit = hit->GetParent()) {
        if (hit == control) {
            return true;
        }
    }
    return false;
}

void KeyControls::Poll(std::vector<InputEvent>& out) {
    _incoming.clear();
    _source.Poll(_incoming);
    for (const InputEvent& e : _incoming) {
        out.push_back(e);
        if (e.type != InputEventType::KeyDown && e.type != InputEventType::KeyUp) {
            continue;
        }
        auto binding = _bindings.find(e.key);
        if (binding == _bindings.end()) {
            continue;
        }
        auto held = std::find_if(_held.begin(), _held.end(),
                                 [&e](const Held& h) { return h.key == e.key; });
        if (e.type == InputEventType::KeyDown) {
            Vector2 at;
            if (held == _held.end() && Locate(binding->second, at)) {
                int pointer = kFirstKeyPointer + int(e.key);
                _held.push_back({e.key, pointer, at});
                out.back().taken = true;
                out.push_back(InputEvent::PointerDown(at, pointer));
            }
        } else if (held != _held.end()) {
            // The pointer comes up where it went down, so a press that was taken is let go.
            out.back().taken = true;
            out.push_back(InputEvent::PointerUp(held->at, held->pointer));
            _held.erase(held);
            // Letting go of a control stops the player whatever else is held; on a keyboard
            // the direction still held comes back, the latest one pressed first.
            if (!_held.empty()) {
                const Held& latest = _held.back();
                out.push_back(InputEvent::PointerUp(latest.at, latest.pointer));
                out.push_back(InputEvent::PointerDown(latest.at, latest.pointer));
            }
        }
    }
}

}  // namespace tarn
