/*
 * Runs a floor button whose presses reach the other buttons through a shared event. The pressed
 * button sends the event with itself as payload and then turns Off, while every other button flips
 * its own state on receiving it. With A On and B Off, stepping on A leaves A Off and B On.
 */
#include "game/map/MovePlatfromButtonObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

void MovePlatfromButtonObject::Initialization() {
    _spriteView = GetGameObject()->GetComponentInChildren<SpriteRenderer>(true);
    ChangeButtonSprite();
    KelEventSystem::Instance()
        .AddEventConsumer<&MovePlatfromButtonObject::MovePlatformButtonPressedHandler>(
            EventId::MovePlatformButtonPressed, this);
}

void MovePlatfromButtonObject::ChangeButtonSprite() {
    // A button without a sprite renderer still changes state; only its picture is missing.
    if (_spriteView == nullptr) {
        return;
    }
    _spriteView->SetSprite(movePlatformButtonType == MovePlatformButtonType::Off ? ButtonOffSprite
                                                                                 : ButtonOnSprite);
}

void MovePlatfromButtonObject::MovePlatformButtonPressedHandler(IMapObject* pressed) {
    auto* other = AsKind<MovePlatfromButtonObject>(pressed);
    // The pressed button skips its own event because CanPlayerMove sets its state. A payload of
    // another kind is ignored too.
    if (other == nullptr || other == this) {
        return;
    }
    movePlatformButtonType = movePlatformButtonType == MovePlatformButtonType::On
                                 ? MovePlatformButtonType::Off
                                 : MovePlatformButtonType::On;
    ChangeButtonSprite();
}

bool MovePlatfromButtonObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    // Being Off is what limits a visit to one press: later queries with the player still on the
    // button end here.
    if (!CheckIntersection(canPlayerMoveQuestion.playerRect) ||
        movePlatformButtonType == MovePlatformButtonType::Off) {
        return true;
    }
    KelEventSystem& events = KelEventSystem::Instance();
    events.SendEvent(EventId::MovePlatformButtonPressed, this);
    events.SendEvent(EventId::PlaySound, SoundId::PlayButtonClick);
    movePlatformButtonType = MovePlatformButtonType::Off;
    ChangeButtonSprite();
    return true;
}

}  // namespace tarn
