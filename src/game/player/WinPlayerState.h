#pragma once

#include "game/player/FinalPlayerState.h"

namespace tarn {

// The level is won: the player stands and cheers, once; winning again does not replay it.
class WinPlayerState : public FinalPlayerState {
  public:
    using FinalPlayerState::FinalPlayerState;

  protected:
    void PlayEnding(PlayerAnimationController& animation) override;
};

}  // namespace tarn
