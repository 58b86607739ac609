#pragma once

#include "game/player/MovingPlayerState.h"

namespace tarn {

// The player on foot: a held direction moves it every frame, each step first put to every map
// object. A refused step leaves everything as it is, so the player keeps running on the spot
// against a wall until the direction changes.
class NormalPlayerState : public MovingPlayerState {
  public:
    using MovingPlayerState::MovingPlayerState;

    void Reset() override {}
    void Move(Direction direction) override { MoveListener(direction); }
    void Update() override;

    // Puts the step to the map and takes it if nobody refuses.
    void OnChangePlayerPosition(Vector2 newPosition);

  private:
    void MoveListener(Direction direction);
};

}  // namespace tarn
