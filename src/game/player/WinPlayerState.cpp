/*
 * Ends a won level by switching the player's animation to Win.
 */
#include "game/player/WinPlayerState.h"

#include "game/player/PlayerAnimationController.h"

namespace tarn {

void WinPlayerState::PlayEnding(PlayerAnimationController& animation) {
    animation.ChangeAnimation(PlayerAnimationStateEnum::Win);
}

}  // namespace tarn
