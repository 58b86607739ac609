#pragma once

#include <cstdint>

#include "game/map/BaseMapObject.h"

namespace tarn {

class Animator;

enum class StakesState : std::int32_t { Off = 0, On = 1, OffToOn = 2 };

constexpr const char* ToString(StakesState s) {
    switch (s) {
        case StakesState::Off:
            return "Off";
        case StakesState::On:
            return "On";
        case StakesState::OffToOn:
            return "OffToOn";
    }
    return "Unknown";
}

// A spike trap. A lowered trap lets the player cross once: stepping on arms it, and the
// spikes come up as soon as the player has left. Raised spikes kill whoever touches them.
// There is no timer; every change happens in a movement step, and a trap never blocks.
class StakesObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Stakes;
    MapObjectKind GetKind() const override { return Kind; }

    StakesState InitStakeState = StakesState::Off;
    // The animation trigger that raises the spikes.
    static constexpr const char* AnimationStateStr = "StakesOn";

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    void GoToWinStateHandler();

  protected:
    void Initialization() override;

  private:
    Animator* _animation = nullptr;
    StakesState _stakesState = StakesState::Off;
    std::int32_t _stateId = 0;
    bool _levelWon = false;
};

}  // namespace tarn
