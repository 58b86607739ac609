/*
 * A three-state trap that advances only when a movement question arrives: Off, then OffToOn, then
 * On, which nothing here leaves again. Every question is answered with true, so the trap acts
 * through events rather than by blocking.
 */
#include "game/map/StakesObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

void StakesObject::Initialization() {
    _animation = GetGameObject()->GetComponentInChildren<Animator>(true);
    _stakesState = InitStakeState;
    _stateId = Animator::StringToHash(AnimationStateStr);
    KelEventSystem::Instance().AddEventConsumer<&StakesObject::GoToWinStateHandler>(
        EventId::GoToWinState, this);
}

void StakesObject::GoToWinStateHandler() {
    // The level is won: a spike the player touches in the same step as the door spares it.
    _levelWon = true;
}

bool StakesObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    const bool overlap = CheckIntersection(canPlayerMoveQuestion.playerRect);
    switch (_stakesState) {
        case StakesState::Off:
            // Arming only changes the state. Raising needs a later question, because each question
            // handles one case.
            if (overlap) {
                _stakesState = StakesState::OffToOn;
            }
            break;
        case StakesState::OffToOn:
            // While the player still overlaps, the trap keeps waiting, so the crossing that armed
            // it is not the one that kills.
            if (!overlap) {
                KelEventSystem::Instance().SendEvent(EventId::PlaySound, SoundId::StakesOn);
                if (_animation != nullptr) {
                    _animation->SetTrigger(_stateId);
                }
                _stakesState = StakesState::On;
            }
            break;
        case StakesState::On:
            if (overlap && !_levelWon) {
                KelEventSystem::Instance().SendEvent(EventId::PlayerDie);
            }
            break;
    }
    return true;
}

}  // namespace tarn
