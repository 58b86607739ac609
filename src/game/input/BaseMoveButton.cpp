/*
 * Turns a click on the object's Button into one movement event, or into StopPlayer when the
 * direction is None.
 */
#include "game/input/BaseMoveButton.h"

#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace tarn {

void BaseMoveButton::OnFirstFrame() {
    auto* button = GetComponent<Button>();
    if (button == nullptr) {
        Log::Error("BaseMoveButton needs a Button on " + GetGameObject()->GetPath());
        return;
    }
    button->onClick.Add(Delegate<void()>::Bind<&BaseMoveButton::OnClickHandler>(this));
}

void BaseMoveButton::OnClickHandler() {
    EventId::Entry<void> eventId = EventId::StopPlayer;
    if (MoveDirectionEvent(MoveDirection, eventId)) {
        KelEventSystem::Instance().SendEvent(eventId);
    } else if (MoveDirection == tarn::MoveDirection::None) {
        KelEventSystem::Instance().SendEvent(EventId::StopPlayer);
    }
}

}  // namespace tarn
