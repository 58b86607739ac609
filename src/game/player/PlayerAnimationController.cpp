/*
 * Passes the chosen state to the animator as its enumerator's number, Run as 2 for example, under
 * a parameter id hashed once at construction.
 */
#include "game/player/PlayerAnimationController.h"

#include "engine/render/Animator.h"

namespace tarn {

PlayerAnimationController::PlayerAnimationController(Animator* animator)
    : _animator(animator), _stateId(Animator::StringToHash(AnimationStateStr)) {}

void PlayerAnimationController::ChangeAnimation(PlayerAnimationStateEnum state) {
    if (_animator != nullptr) {
        _animator->SetInteger(_stateId, static_cast<int>(state));
    }
}

}  // namespace tarn
