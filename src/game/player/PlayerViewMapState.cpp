#include "game/player/PlayerViewMapState.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "game/audio/SoundId.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerStateDto.h"

namespace tarn {

void PlayerViewMapState::Reset() {
    _setIdleState = false;
    // The player stops where it is but keeps facing the way it ran, so that the next turn is
    // measured from there. Its footsteps stop with it: the loop would otherwise go on while
    // it stands, since nothing else stops it (the release of the button that started it
    // reaches this state, which ignores it, and leaving the map view does not restart the
    // run).
    if (_playerStateDto->moveDirection != Direction::None) {
        _playerStateDto->beforeStopDirection = _playerStateDto->moveDirection;
        KelEventSystem::Instance().SendEvent(EventId::StopSound, SoundId::PlayerMove);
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
