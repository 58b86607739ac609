#pragma once

#include "game/player/IPlayerState.h"
#include "game/player/MoveDeltaCalculator.h"

namespace tarn {

class KelEventSystem;
class KelQuestionSystem;
class MainPlayerController;
class PlayerAnimationController;
struct PlayerStateDto;

// The player on foot: a held direction moves it every frame, each step first put to every map
// object. A refused step leaves everything as it is, so the player keeps running on the spot
// against a wall until the direction changes.
class NormalPlayerState : public IPlayerState {
  public:
    NormalPlayerState(MainPlayerController& mainPlayerController,
                      PlayerAnimationController& playerAnimationController,
                      PlayerStateDto& playerStateDto);

    void Reset() override {}
    void Move(Direction direction) override { MoveListener(direction); }
    void Update() override;

    // Puts the step to the map and takes it if nobody refuses.
    void OnChangePlayerPosition(Vector2 newPosition);

  private:
    void MoveListener(Direction direction);

    MainPlayerController* _mainPlayerController;
    PlayerAnimationController* _playerAnimationController;
    PlayerStateDto* _playerStateDto;
    MoveDeltaCalculator _moveDeltaCalculator;
    KelEventSystem* _eventSystem;
    KelQuestionSystem* _questionSystem;
};

}  // namespace tarn
