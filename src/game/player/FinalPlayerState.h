#pragma once

#include "game/player/IPlayerState.h"

namespace tarn {

class PlayerAnimationController;

// A state the player never leaves in the scene (dead, or the level won): it never moves again
// and plays its ending once, at its first update, for the rest of the scene.
class FinalPlayerState : public IPlayerState {
  public:
    explicit FinalPlayerState(PlayerAnimationController& playerAnimationController)
        : _playerAnimationController(&playerAnimationController) {}

    void Reset() override {}
    void Move(Direction) override {}
    void Update() override {
        if (!_endingPlayed) {
            PlayEnding(*_playerAnimationController);
            _endingPlayed = true;
        }
    }

  protected:
    virtual void PlayEnding(PlayerAnimationController& animation) = 0;

  private:
    PlayerAnimationController* _playerAnimationController;
    bool _endingPlayed = false;
};

}  // namespace tarn
