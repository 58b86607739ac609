/*
 * Hooks the object's PressReleaseButton so that a press sends the event of the configured
 * direction and a release sends StopPlayer. Without that button an error is logged and neither
 * handler is attached.
 */
#include "game/input/MovePlayerButtonProd.h"

#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace tarn {

void MovePlayerButtonProd::OnFirstFrame() {
    auto* button = GetComponent<PressReleaseButton>();
    if (button == nullptr) {
        Log::Error(GetTypeName() + " needs a PressReleaseButton on " + GetGameObject()->GetPath());
        return;
    }
    using C = MovePlayerButtonProd;
    button->onPress.Add(Delegate<void(const PointerEventData&)>::Bind<&C::OnPressHandler>(this));
    button->onRelease.Add(
        Delegate<void(const PointerEventData&)>::Bind<&C::OnReleaseHandler>(this));
}

void MovePlayerButtonProd::OnPressHandler(const PointerEventData&) {
    EventId::Entry<void> eventId = EventId::StopPlayer;
    // The starting StopPlayer value is a placeholder and is not sent from here: with None the
    // press stays silent, and just the release sends an event.
    if (MoveDirectionEvent(MoveDirection, eventId)) {
        KelEventSystem::Instance().SendEvent(eventId);
    }
}

void MovePlayerButtonProd::OnReleaseHandler(const PointerEventData&) {
    // Lifting any finger stops the player, even while another direction is still held.
    KelEventSystem::Instance().SendEvent(EventId::StopPlayer);
}

}  // namespace tarn
