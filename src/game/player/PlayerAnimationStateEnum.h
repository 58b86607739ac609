#pragma once

namespace tarn {

// The values of the player's "AnimationState" animation parameter. 0 means nothing.
enum class PlayerAnimationStateEnum { Idle = 1, Run = 2, Win = 3, Die = 4 };

constexpr const char* ToString(PlayerAnimationStateEnum state) {
    switch (state) {
        case PlayerAnimationStateEnum::Idle:
            return "Idle";
        case PlayerAnimationStateEnum::Run:
            return "Run";
        case PlayerAnimationStateEnum::Win:
            return "Win";
        case PlayerAnimationStateEnum::Die:
            return "Die";
    }
    return "?";
}

}  // namespace tarn
