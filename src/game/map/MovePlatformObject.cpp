#include "game/map/MovePlatformObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/scene/GameObject.h"

namespace tarn {

MovePlatformObject::MovePlatformObject() : _eventSystem(&KelEventSystem::Instance()) {}

void MovePlatformObject::Initialization() {
    _movePlatformPlayer = MovePlatformPlayerState::PlayerOutsidePlatform;
    _platformCenter = CalculatePlatformCenter();
    _eventSystem->AddEventConsumer<&MovePlatformObject::PlayerOnMovePlatformNowHandler>(
        EventId::PlayerOnMovePlatformNow, this);
    _eventSystem->AddEventConsumer<&MovePlatformObject::MovePlatformButtonPressedHandler>(
        EventId::MovePlatformButtonPressed, this);
    _eventSystem->AddEventConsumer<&MovePlatformObject::PlayerDieHandler>(EventId::PlayerDie, this);
}

Vector2 MovePlatformObject::CalculatePlatformCenter() const {
    if (ColliderRects().empty()) {
        throw std::logic_error("Moving platform " + GetGameObject()->GetPath() +
                               " has no box collider");
    }
    Vector2 c = ColliderRects().front().Center();
    if (IsHorizontal(MovePlatfromState)) {
        return {0.0f, c.y};
    }
    if (IsVertical(MovePlatfromState)) {
        return {c.x, 0.0f};
    }
    throw std::invalid_argument("Could not calculate platform center");
}

bool MovePlatformObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    // A square around the player's centre, so the test does not depend on which way the
    // player's rectangle is turned.
    const Rect& player = canPlayerMoveQuestion.playerRect;
    float side = std::max(player.width, player.height);
    Rect probe = Rect::FromCenter(player.Center(), {side, side});

    if (!CheckIntersection(probe)) {
        if (_movePlatformPlayer == MovePlatformPlayerState::PlayerGoToCenterPlatform ||
            _movePlatformPlayer == MovePlatformPlayerState::PlayerOnPlatform) {
            _goToNormalStateCounter = 2;
        }
        _movePlatformPlayer = MovePlatformPlayerState::PlayerOutsidePlatform;
        return true;
    }
    if (_movePlatformPlayer == MovePlatformPlayerState::PlayerOutsidePlatform) {
        _eventSystem->SendEvent(EventId::PlayerOnMovePlatform);
        _movePlatformPlayer = MovePlatformPlayerState::PlayerGoToCenterPlatform;
    }
    // Every platform stops its hand-back countdown: stepping straight from one platform onto
    // the next keeps the ride going.
    _eventSystem->SendEvent(EventId::PlayerOnMovePlatformNow);
    return true;
}

void MovePlatformObject::OnEndOfFrame() {
    // The platform decides after every component's frame, from what the frame's movement
    // queries found, so its decisions do not depend on whether the player's step ran before
    // or after it. Its commands steer the player's next step.
    if (_playerDied) {
        return;
    }
    if (_playerOnAPlatformThisFrame) {
        _goToNormalStateCounter = -1;
        _playerOnAPlatformThisFrame = false;
    }
    switch (_movePlatformPlayer) {
        case MovePlatformPlayerState::PlayerOutsidePlatform:
            --_goToNormalStateCounter;
            break;
        case MovePlatformPlayerState::PlayerGoToCenterPlatform: {
            if (!IsVertical(MovePlatfromState) && !IsHorizontal(MovePlatfromState)) {
                break;
            }
            Vector2 p = KelQuestionSystem::Instance().Question(QuestionId::PlayerPosition);
            const bool vertical = IsVertical(MovePlatfromState);
            float d = vertical ? _platformCenter.x - p.x : _platformCenter.y - p.y;
            if (d * d < CenterDistance) {
                _movePlatformPlayer = MovePlatformPlayerState::PlayerOnPlatform;
            } else if (vertical) {
                _eventSystem->SendEvent(d > 0 ? EventId::RightButtonPressed
                                              : EventId::LeftButtonPressed);
            } else {
                _eventSystem->SendEvent(d > 0 ? EventId::TopButtonPressed
                                              : EventId::BottomButtonPressed);
            }
            break;
        }
        case MovePlatformPlayerState::PlayerOnPlatform:
            switch (MovePlatfromState) {
                case MovePlatformState::LeftToRight:
                    _eventSystem->SendEvent(EventId::RightButtonPressed);
                    break;
                case MovePlatformState::RightToLeft:
                    _eventSystem->SendEvent(EventId::LeftButtonPressed);
                    break;
                case MovePlatformState::TopToBottom:
                    _eventSystem->SendEvent(EventId::BottomButtonPressed);
                    break;
                case MovePlatformState::BottomToTop:
                    _eventSystem->SendEvent(EventId::TopButtonPressed);
                    break;
            }
            break;
    }
    if (_goToNormalStateCounter == 0) {
        _eventSystem->SendEvent(EventId::PlayerOutsideMovePlatform);
        _eventSystem->SendEvent(EventId::StopPlayer);
    }
}

void MovePlatformObject::PlayerOnMovePlatformNowHandler() {
    // Taken into account at the end of the frame, so that a platform the player has just
    // left and the one it has stepped onto agree whichever of the two was asked first.
    _playerOnAPlatformThisFrame = true;
}

void MovePlatformObject::MovePlatformButtonPressedHandler() {
    switch (MovePlatfromState) {
        case MovePlatformState::LeftToRight:
            MovePlatfromState = MovePlatformState::RightToLeft;
            break;
        case MovePlatformState::RightToLeft:
            MovePlatfromState = MovePlatformState::LeftToRight;
            break;
        case MovePlatformState::TopToBottom:
            MovePlatfromState = MovePlatformState::BottomToTop;
            break;
        case MovePlatformState::BottomToTop:
            MovePlatfromState = MovePlatformState::TopToBottom;
            break;
        default:
            return;
    }
    // The picture turns with the platform so that its arrows point the new way.
    Transform& t = GetTransform();
    Vector3 r = t.GetLocalRotation();
    t.SetLocalRotation({r.x, r.y, std::fmod(r.z + 180.0f, 360.0f)});
}

void MovePlatformObject::PlayerDieHandler() {
    _playerDied = true;
}

}  // namespace tarn
