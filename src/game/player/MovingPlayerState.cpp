/*
 * Applies a move command to the shared state record: it turns the player object to the new way and
 * stores the direction, which the derived states' per-frame updates turn into steps.
 */
#include "game/player/MovingPlayerState.h"

#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/utils/DirectionHelper.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/MainPlayerController.h"
#include "game/player/PlayerStateDto.h"

namespace tarn {

MovingPlayerState::MovingPlayerState(MainPlayerController& mainPlayerController,
                                     PlayerAnimationController& playerAnimationController,
                                     PlayerStateDto& playerStateDto)
    : _mainPlayerController(&mainPlayerController),
      _playerAnimationController(&playerAnimationController),
      _playerStateDto(&playerStateDto),
      _moveDeltaCalculator(mainPlayerController.GetComponent<BoxCollider>()),
      _eventSystem(&KelEventSystem::Instance()),
      _questionSystem(&KelQuestionSystem::Instance()) {}

Direction MovingPlayerState::TakeDirection(Direction direction) {
    const Direction old = _playerStateDto->moveDirection;
    if (direction != Direction::None) {
        // Must come before moveDirection is overwritten, since the turn is measured from the old
        // direction. After a stop that is None, so the remembered direction is passed along with
        // it.
        _mainPlayerController->TurnClockwise(DirectionHelper::CalculateAngleBetween(
            old, _playerStateDto->beforeStopDirection, direction));
    } else if (old != Direction::None) {
        // A second stop in a row finds None here and leaves the remembered direction alone.
        _playerStateDto->beforeStopDirection = old;
    }
    _playerStateDto->moveDirection = direction;
    return old;
}

}  // namespace tarn
