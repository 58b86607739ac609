/*
 * Flips the map viewing mode on each click, announces it with ViewMapOn or ViewMapOff, and
 * switches the optional pulse component along with it. The first frame hooks up the click and
 * looks for the pulse.
 */
#include "game/input/ViewMapButton.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace tarn {

namespace {

// Found by its registered name, so the button needs no knowledge of the animation itself.
constexpr const char* kPulseTypeName = "TransparentPulseImage";

}  // namespace

void ViewMapButton::OnFirstFrame() {
    _curState = ViewMapButtonState::Off;
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&ViewMapButton::OnClickHandler>(this));
    } else {
        Log::Error("ViewMapButton needs a Button on " + GetGameObject()->GetPath());
    }
    // The first component with the type name is kept. If there is none the pointer stays null,
    // which is why the click handler tests it.
    for (Component* component : GetGameObject()->GetAllComponents()) {
        if (component->GetTypeName() == kPulseTypeName) {
            _transparentPulseImage = component;
            break;
        }
    }
}

void ViewMapButton::OnClickHandler() {
    KelEventSystem& events = KelEventSystem::Instance();
    if (_curState == ViewMapButtonState::Off) {
        // Set before the event goes out, so a consumer that reads CurrentState sees the new mode.
        _curState = ViewMapButtonState::On;
        events.SendEvent(EventId::ViewMapOn);
        if (_transparentPulseImage != nullptr) {
            _transparentPulseImage->SetEnabled(true);
        }
    } else {
        _curState = ViewMapButtonState::Off;
        if (_transparentPulseImage != nullptr) {
            _transparentPulseImage->SetEnabled(false);
        }
        events.SendEvent(EventId::ViewMapOff);
    }
}

}  // namespace tarn
