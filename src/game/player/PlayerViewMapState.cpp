#include "game/player/PlayerViewMapState.h"

#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerStateDto.h"

namespace tarn {

void PlayerViewMapState::Reset() {
    _setIdleState = false;
    // The player stops where it is but keeps facing the way it ran, so that the next turn is
    // measured from there.
    if (_playerStateDto->moveDirection != Direction::None) {
        _playerStateDto->beforeStopDirection = _playerStateDto->moveDirection;
    }
    _playerStateDto->moveDirection = Direction::None;
}

void PlayerViewMapState::Update() {
    if (_setIdleState) {
        return;
    }
    _playerAnimationController->ChangeAnimation(PlayerAnimationStateEnum::Idle);
    _setIdleState = true;
}

}  // namespace tarn
