/*
 * Turns the player's movement questions into single button presses. CanPlayerMove compares the
 * player's box with the state remembered in _buttonState to find the step on which the player
 * arrives. A press on an On button then goes out as RotateButtonPressed, and
 * RotateButtonPressedHandler flips the other buttons that receive it.
 */
#include "game/map/RotatePlatformButton.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

void RotatePlatformButton::Initialization() {
    _spriteView = GetGameObject()->GetComponentInChildren<SpriteRenderer>(true);
    _buttonState = RotatePlatformButtonState::PlayerOutside;
    ChangeSprite();
    KelEventSystem::Instance().AddEventConsumer<&RotatePlatformButton::RotateButtonPressedHandler>(
        EventId::RotateButtonPressed, this);
}

void RotatePlatformButton::ChangeSprite() {
    if (_spriteView == nullptr) {
        return;
    }
    _spriteView->SetSprite(rotatePlatformButtonType == RotatePlatformButtonType::Off
                               ? OffButtonSprite
                               : OnButtonSprite);
}

void RotatePlatformButton::ChangeState() {
    rotatePlatformButtonType = rotatePlatformButtonType == RotatePlatformButtonType::On
                                   ? RotatePlatformButtonType::Off
                                   : RotatePlatformButtonType::On;
}

void RotatePlatformButton::RotateButtonPressedHandler(IMapObject* pressed) {
    auto* other = AsKind<RotatePlatformButton>(pressed);
    // The pressed button has already turned itself Off in CanPlayerMove; flipping it here would
    // put it back On. Events from anything that is not a button of this kind are dropped too.
    if (other == nullptr || other == this) {
        return;
    }
    ChangeState();
    ChangeSprite();
}

bool RotatePlatformButton::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    if (!CheckIntersection(canPlayerMoveQuestion.playerRect)) {
        _buttonState = RotatePlatformButtonState::PlayerOutside;
        return true;
    }
    // Entering is recorded even on an Off button, so one that turns On under a standing player
    // stays quiet until they step off and on again.
    if (_buttonState == RotatePlatformButtonState::PlayerOutside) {
        _buttonState = RotatePlatformButtonState::PlayerInside;
        if (rotatePlatformButtonType == RotatePlatformButtonType::Off) {
            return true;
        }
        rotatePlatformButtonType = RotatePlatformButtonType::Off;
        ChangeSprite();
        KelEventSystem& events = KelEventSystem::Instance();
        events.SendEvent(EventId::RotateButtonPressed, this);
        events.SendEvent(EventId::PlaySound, SoundId::PlayButtonClick);
    }
    return true;
}

}  // namespace tarn
