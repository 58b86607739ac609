#pragma once

#include "game/player/IPlayerState.h"
#include "game/player/MoveDeltaCalculator.h"

namespace tarn {

class KelEventSystem;
class KelQuestionSystem;
class MainPlayerController;
class PlayerAnimationController;
struct PlayerStateDto;

// What the states that move the player share: the player, its animation and its state record,
// the question each step is put as, and the buses.
class MovingPlayerState : public IPlayerState {
  public:
    MovingPlayerState(MainPlayerController& mainPlayerController,
                      PlayerAnimationController& playerAnimationController,
                      PlayerStateDto& playerStateDto);

  protected:
    // Takes a move command: the player turns to face a new direction, and a stop remembers
    // the direction it stopped from. Returns the direction before the command.
    Direction TakeDirection(Direction direction);

    MainPlayerController* _mainPlayerController;
    PlayerAnimationController* _playerAnimationController;
    PlayerStateDto* _playerStateDto;
    MoveDeltaCalculator _moveDeltaCalculator;
    KelEventSystem* _eventSystem;
    KelQuestionSystem* _questionSystem;
};

}  // namespace tarn
