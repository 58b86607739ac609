/*
 * Turns the replay's steps into input events as their frames come up. Poll walks the steps with
 * _next, which only moves forward, asks Locate where a control is and remembers in _held which
 * finger holds it until its release. Append may add steps between polls, so a replay that was Done
 * can have more to play.
 */
#include "game/replay/ReplayInput.h"

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/replay/PlayControls.h"

namespace tarn {

ReplayInput::ReplayInput(Engine& engine, Replay replay)
    : _engine(engine), _replay(std::move(replay)) {}

bool ReplayInput::Append(ReplayStep step) {
    // A step for the last step's own frame is accepted: after frame 40, another 40 goes in and 39
    // does not.
    if (step.frame < _replay.LastFrame()) {
        return false;
    }
    _replay.steps.push_back(std::move(step));
    return true;
}

bool ReplayInput::Locate(const ReplayStep& step, Vector2& at) const {
    GameObject* object = PlayControls::Find(_engine.GetScene(), step.control);
    auto* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || !object->IsActiveInHierarchy()) {
        Log::Warning("Replay frame " + std::to_string(step.frame) + ": no control \"" +
                     step.control + "\" on the screen; the step is skipped");
        return false;
    }
    at = rect->GetScreenRect().Center();
    return true;
}

void ReplayInput::Poll(std::vector<InputEvent>& out) {
    const std::int64_t frame = _engine.GetTime().FrameCount();
    // Steps of past frames are played too, so one appended late goes out at the next poll instead
    // of being lost.
    while (_next < _replay.steps.size() && _replay.steps[_next].frame <= frame) {
        const ReplayStep& step = _replay.steps[_next++];
        Vector2 at;
        switch (step.action) {
            case ReplayAction::Press: {
                if (_held.count(step.control) != 0) {
                    Log::Warning("Replay frame " + std::to_string(step.frame) + ": \"" +
                                 step.control + "\" is already held");
                    break;
                }
                // A press that finds no control leaves nothing in _held, so its later release only
                // logs a warning.
                if (Locate(step, at)) {
                    int finger = _nextFinger++;
                    _held[step.control] = finger;
                    out.push_back(InputEvent::PointerDown(at, finger));
                }
                break;
            }
            case ReplayAction::Release: {
                auto held = _held.find(step.control);
                if (held == _held.end()) {
                    Log::Warning("Replay frame " + std::to_string(step.frame) + ": \"" +
                                 step.control + "\" is released without being held");
                    break;
                }
                int finger = held->second;
                // The entry goes before the lookup, so a control that has vanished no longer
                // counts as held and can be pressed again.
                _held.erase(held);
                if (!Locate(step, at)) {
                    at = {-1, -1};  // the finger still comes up, off every control
                }
                out.push_back(InputEvent::PointerUp(at, finger));
                break;
            }
            case ReplayAction::Click:
                // Down and up go out in the same poll, so a click never enters _held.
                if (Locate(step, at)) {
                    int finger = _nextFinger++;
                    out.push_back(InputEvent::PointerDown(at, finger));
                    out.push_back(InputEvent::PointerUp(at, finger));
                }
                break;
            case ReplayAction::Drop:
                out.push_back(InputEvent::FileDrop(step.control));
                break;
        }
    }
}

}  // namespace tarn
