/*
 * Walks the player through the map. A move command only records the direction and sets the
 * footsteps and the animation; the per-frame update turns that direction into a step, asks the map
 * about it, and on consent changes the position and publishes it.
 */
#include "game/player/NormalPlayerState.h"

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

void NormalPlayerState::MoveListener(Direction direction) {
    const Direction old = TakeDirection(direction);
    if (direction != Direction::None) {
        // Every command with a direction, a repeated one too: the sound manager restarts the
        // footsteps.
        _eventSystem->SendEvent(EventId::PlaySound, SoundId::PlayerMove);
    } else if (old != Direction::None) {
        // Sent only when a run really ends, so a repeated stop sends nothing.
        _eventSystem->SendEvent(EventId::StopSound, SoundId::PlayerMove);
    }
    _playerAnimationController->ChangeAnimation(direction == Direction::None
                                                    ? PlayerAnimationStateEnum::Idle
                                                    : PlayerAnimationStateEnum::Run);
}

void NormalPlayerState::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 3 units per second
    // over a 0.02 s frame gives a step of 0.06.
    const float length =
        _mainPlayerController->PlayerSpeed * _mainPlayerController->GetTime().DeltaTime();
    const Direction direction = _playerStateDto->moveDirection;
    if (direction == Direction::None) {
        // A player standing still asks nothing, so nothing on the map reacts to it.
        return;
    }
    OnChangePlayerPosition(_playerStateDto->playerPosition +
                           MoveDeltaCalculator::StepVector(direction, length));
}

void NormalPlayerState::OnChangePlayerPosition(Vector2 newPosition) {
    tarn::CanPlayerMoveQuestion& question =
        _moveDeltaCalculator.CanPlayerMoveQuestion(*_playerStateDto, newPosition);
    auto* answer = _questionSystem->Question(QuestionId::CanPlayerMove, &question);
    // No answer at all counts as a refusal: the record stays unchanged and no MovePlayer is sent.
    if (answer == nullptr || !answer->CanMove()) {
        return;
    }
    // The old position has to be saved before the next line overwrites it.
    _playerStateDto->previosPosition = _playerStateDto->playerPosition;
    _playerStateDto->playerPosition = newPosition;
    _eventSystem->SendEvent(EventId::MovePlayer, _playerStateDto->playerPosition);
}

}  // namespace tarn
