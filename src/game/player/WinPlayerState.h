#pragma once

#include "game/player/IPlayerState.h"

namespace tarn {

class PlayerAnimationController;

// The level is won: the player stands and cheers, once.
class WinPlayerState : public IPlayerState {
  public:
    explicit WinPlayerState(PlayerAnimationController& playerAnimationController)
        : _playerAnimationController(&playerAnimationController) {}

    void Reset() override {}
    void Move(Direction) override {}
    void Update() override;

  private:
    PlayerAnimationController* _playerAnimationController;
    // Set for the rest of the scene: winning again does not replay the cheer.
    bool _animationRun = false;
};

}  // namespace tarn
