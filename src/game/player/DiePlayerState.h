#pragma once

#include "game/player/FinalPlayerState.h"

namespace tarn {

// The player has been killed: one death cry, the footsteps silenced, the death animation.
// Dying twice does not cry twice.
class DiePlayerState : public FinalPlayerState {
  public:
    using FinalPlayerState::FinalPlayerState;

  protected:
    void PlayEnding(PlayerAnimationController& animation) override;
};

}  // namespace tarn
