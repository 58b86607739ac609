#pragma once

#include <cstdint>
#include <string_view>

#include "game/player/PlayerAnimationStateEnum.h"

namespace tarn {

class Animator;

// Drives the player's animation state machine through its one integer parameter.
class PlayerAnimationController {
  public:
    static constexpr std::string_view AnimationStateStr = "AnimationState";

    // A player without an animation state machine simply shows no animation.
    explicit PlayerAnimationController(Animator* animator);

    void ChangeAnimation(PlayerAnimationStateEnum state);

  private:
    Animator* _animator;
    std::int32_t _stateId;
};

}  // namespace tarn
