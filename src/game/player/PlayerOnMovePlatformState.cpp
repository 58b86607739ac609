#include "game/player/PlayerOnMovePlatformState.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/services/Time.h"
#include "game/audio/SoundId.h"
#include "game/player/MainPlayerController.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerStateDto.h"

namespace tarn {

void PlayerOnMovePlatformState::Reset() {
    _goToIdleState = false;
    // The player is carried, not walking: the footsteps of the step that brought it on stop
    // here. Nothing else would stop them, since a release of the button during the ride only
    // clears the direction, and the hand-back's stop then finds nothing to stop.
    _eventSystem->SendEvent(EventId::StopSound, SoundId::PlayerMove);
}

void PlayerOnMovePlatformState::Update() {
    if (!_goToIdleState) {
        _playerAnimationController->ChangeAnimation(PlayerAnimationStateEnum::Idle);
        _goToIdleState = true;
    }
    const Vector2 step = MoveDeltaCalculator::StepVector(
        _playerStateDto->moveDirection,
        _mainPlayerController->PlayerSpeed * _mainPlayerController->GetTime().DeltaTime());
    if (step.x * step.x + step.y * step.y < 1e-10f) {
        return;
    }
    tarn::CanPlayerMoveQuestion& question = _moveDeltaCalculator.CanPlayerMoveQuestion(
        *_playerStateDto, _playerStateDto->playerPosition + step);
    // The answer does not matter: the platform carries the player through whatever refuses.
    // The question is asked for the votes' side effects.
    _questionSystem->Question(QuestionId::CanPlayerMove, &question);
    _playerStateDto->playerPosition = _playerStateDto->playerPosition + step;
    _eventSystem->SendEvent(EventId::MovePlayer, _playerStateDto->playerPosition);
}

}  // namespace tarn
