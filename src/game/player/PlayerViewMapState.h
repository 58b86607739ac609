#pragma once

#include "game/player/IPlayerState.h"

namespace tarn {

class PlayerAnimationController;
struct PlayerStateDto;

// The player waits, idle, while the user pans over the map; move commands pan the view
// instead.
class PlayerViewMapState : public IPlayerState {
  public:
    PlayerViewMapState(PlayerAnimationController& playerAnimationController,
                       PlayerStateDto& playerStateDto)
        : _playerAnimationController(&playerAnimationController),
          _playerStateDto(&playerStateDto) {}

    void Reset() override;
    void Move(Direction) override {}
    void Update() override;

  private:
    PlayerAnimationController* _playerAnimationController;
    PlayerStateDto* _playerStateDto;
    bool _setIdleState = false;
};

}  // namespace tarn
