/*
 * Starts the Win animation on the first Update and does nothing on later ones.
 */
#include "game/player/WinPlayerState.h"

#include "game/player/PlayerAnimationController.h"

namespace tarn {

void WinPlayerState::Update() {
    if (_animationRun) {
        return;
    }
    _playerAnimationController->ChangeAnimation(PlayerAnimationStateEnum::Win);
    _animationRun = true;
}

}  // namespace tarn
