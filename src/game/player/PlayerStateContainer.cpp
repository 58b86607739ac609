/*
 * Builds all five states up front. The walking, platform and map-view states share one state
 * record, so each starts from the direction and position the previous one left.
 */
#include "game/player/PlayerStateContainer.h"

namespace tarn {

// The walking state looks up the controller's BoxCollider while it is being constructed, so that
// component has to be on the player before this runs.
PlayerStateContainer::PlayerStateContainer(MainPlayerController& mainPlayerController,
                                           PlayerAnimationController& playerAnimationController,
                                           PlayerStateDto& playerStateDto)
    : _normalPlayerState(std::make_unique<tarn::NormalPlayerState>(
          mainPlayerController, playerAnimationController, playerStateDto)),
      _winPlayerState(std::make_unique<tarn::WinPlayerState>(playerAnimationController)),
      _diePlayerState(std::make_unique<tarn::DiePlayerState>(playerAnimationController)),
      _playerViewMapState(
          std::make_unique<tarn::PlayerViewMapState>(playerAnimationController, playerStateDto)),
      _playerOnMovePlatformState(std::make_unique<tarn::PlayerOnMovePlatformState>(
          mainPlayerController, playerAnimationController, playerStateDto)) {}

}  // namespace tarn
