/*
 * Records steps while passing pointer input on to the UI event system. HandleInput feeds it one
 * event at a time and looks at its state around each: the object pressed after a down decides what
 * is noted, and _held carries that object to the matching up. Steps take the engine's frame count,
 * the same count ReplayInput::Poll compares with.
 */
#include "game/replay/ReplayRecorder.h"

#include "engine/runtime/Engine.h"
#include "engine/services/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "game/replay/PlayControls.h"

namespace tarn {

ReplayRecorder::ReplayRecorder(Engine& engine, UIEventSystem& events, float frameTime,
                               std::uint64_t seed)
    : _engine(engine), _events(events) {
    _replay.frameTime = frameTime;
    _replay.seed = seed;
    // The UI event system must leave the handlers, or it would get events both from the engine and
    // from HandleInput.
    _engine.RemoveInputHandler(&_events);
    _engine.AddInputHandler(this);
}

ReplayRecorder::~ReplayRecorder() {
    _engine.RemoveInputHandler(this);
    _engine.AddInputHandler(&_events);
}

void ReplayRecorder::HandleInput(const std::vector<InputEvent>& events) {
    const std::int64_t frame = _engine.GetTime().FrameCount();
    auto note = [&](ReplayAction action, const GameObject& object) {
        _replay.steps.push_back({frame, action, PlayControls::NameOf(object)});
    };
    // An empty round first: it refreshes the UI's view of the frame and hands typed text on.
    _events.HandleInput({});
    for (const InputEvent& e : events) {
        if (e.type == InputEventType::FileDrop) {
            if (e.path.find('\n') == std::string::npos) {  // a step is one line
                _replay.steps.push_back({frame, ReplayAction::Drop, e.path});
            }
            continue;
        }
        if (e.type == InputEventType::PointerUp) {
            auto held = _held.find(e.pointerId);
            _events.HandleEvent(e);
            if (held == _held.end()) {
                continue;
            }
            GameObject* object = held->second.object;
            bool pressRelease = held->second.pressRelease;
            _held.erase(held);
            // Checked after the UI has handled the up, as a handler may have destroyed the object
            // by then.
            if (object->IsDestroyed()) {
                continue;
            }
            // A release is noted wherever the finger comes up, since its press is already
            // recorded; a click counts only over the button.
            if (pressRelease) {
                note(ReplayAction::Release, *object);
            } else if (GameObject* over = _events.Raycast(e.position);
                       over != nullptr && object->IsAncestorOf(over)) {
                note(ReplayAction::Click, *object);
            }
            continue;
        }
        // Read before the event is handled, because a down changes it; a second down of the same
        // pointer is not a new press.
        bool wasDown = _events.IsPointerDown(e.pointerId);
        _events.HandleEvent(e);
        if (e.type != InputEventType::PointerDown || wasDown) {
            continue;
        }
        GameObject* pressed = _events.PressedObject(e.pointerId);
        if (pressed == nullptr) {
            continue;
        }
        bool pressRelease = pressed->GetComponent<PressReleaseButton>() != nullptr;
        if (!pressRelease && pressed->GetComponent<Button>() == nullptr) {
            continue;  // a scroll area or another widget replays cannot drive
        }
        _held[e.pointerId] = {pressed, pressRelease};
        if (pressRelease) {
            note(ReplayAction::Press, *pressed);
        }
    }
}

}  // namespace tarn
