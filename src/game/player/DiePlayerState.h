#pragma once

#include "game/player/IPlayerState.h"

namespace tarn {

class PlayerAnimationController;

// The player has been killed: one death cry, the footsteps silenced, the death animation. The
// player never moves again in this state.
class DiePlayerState : public IPlayerState {
  public:
    explicit DiePlayerState(PlayerAnimationController& playerAnimationController)
        : _playerAnimationController(&playerAnimationController) {}

    void Reset() override {}
    void Move(Direction) override {}
    void Update() override;

  private:
    PlayerAnimationController* _playerAnimationController;
    // Set for the rest of the scene: dying twice does not cry twice.
    bool _animationStarted = false;
};

}  // namespace tarn
