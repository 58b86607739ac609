#pragma once

#include "game/player/IPlayerState.h"
#include "game/player/MoveDeltaCalculator.h"

namespace tarn {

class KelEventSystem;
class KelQuestionSystem;
class MainPlayerController;
class PlayerAnimationController;
struct PlayerStateDto;

// The player carried by a moving platform. The platform sends the direction commands; every
// moving frame is still put to the map, so that coins, traps, doors and the platforms notice
// the player, but the step is taken whatever the answer. The player is carried, not walking:
// no footsteps and the idle animation.
class PlayerOnMovePlatformState : public IPlayerState {
  public:
    PlayerOnMovePlatformState(MainPlayerController& mainPlayerController,
                              PlayerAnimationController& playerAnimationController,
                              PlayerStateDto& playerStateDto);

    void Reset() override;
    void Move(Direction direction) override { MoveListener(direction); }
    void Update() override;

  private:
    void MoveListener(Direction direction);

    MainPlayerController* _mainPlayerController;
    PlayerAnimationController* _playerAnimationController;
    PlayerStateDto* _playerStateDto;
    MoveDeltaCalculator _moveDeltaCalculator;
    KelEventSystem* _eventSystem;
    KelQuestionSystem* _questionSystem;
    bool _goToIdleState = false;
};

}  // namespace tarn
