#pragma once

#include "game/player/MovingPlayerState.h"

namespace tarn {

// The player carried by a moving platform. The platform sends the direction commands; every
// moving frame is still put to the map, so that coins, traps, doors and the platforms notice
// the player, but the step is taken whatever the answer. The player is carried, not walking:
// no footsteps and the idle animation.
class PlayerOnMovePlatformState : public MovingPlayerState {
  public:
    using MovingPlayerState::MovingPlayerState;

    void Reset() override;
    // The player turns to face the platform's way, without a footstep.
    void Move(Direction direction) override { TakeDirection(direction); }
    void Update() override;

  private:
    bool _goToIdleState = false;
};

}  // namespace tarn
