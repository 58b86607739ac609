#include "game/player/MainPlayerController.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/render/Animator.h"
#include "game/level/model/MapInformation.h"
#include "game/player/GuardedWait.h"

namespace tarn {

// The value 0 is never read. Only the lifetime of this shared pointer counts: the guarded wait
// watches it to learn whether the controller still exists.
MainPlayerController::MainPlayerController()
    : _eventSystem(&KelEventSystem::Instance()), _life(std::make_shared<int>(0)) {}

MainPlayerController::~MainPlayerController() = default;

void MainPlayerController::OnFirstFrame() {
    // The animation machine may sit on the player object or on its picture below it.
    Animator* animator = GetComponentInChildren<Animator>(true);
    _playerStateDto = PlayerStateDto{};
    _playerAnimationController = std::make_unique<PlayerAnimationController>(animator);
    _playerStateContainer =
        std::make_unique<PlayerStateContainer>(*this, *_playerAnimationController, _playerStateDto);
    ChangePlayerState(_playerStateContainer->NormalPlayerState());

    KelQuestionSystem& questions = KelQuestionSystem::Instance();
    questions.AddAnswerProducer<&MainPlayerController::PlayerPositionAnswer>(
        QuestionId::PlayerPosition, this);
    // In the play scene the level is already loaded, so this runs at once and the start
    // position goes out before our own consumers exist.
    questions.WaitQuestion(QuestionId::MapInformation,
                           GuardedWait<&MainPlayerController::AfterPlayerInitialized>(this, _life));
    InitializeListeners();
}

void MainPlayerController::OnFrame() {
    if (_curPlayerState != nullptr) {
        _curPlayerState->Update();
    }
}

void MainPlayerController::ChangePlayerState(IPlayerState& state) {
    // Reset runs while the previous state is still current, so code called from it sees the old
    // state through CurrentPlayerState. A switch made inside Reset would be overwritten by the
    // assignment below.
    state.Reset();
    _curPlayerState = &state;
}

void MainPlayerController::InitializeListeners() {
    using C = MainPlayerController;
    KelEventSystem& events = *_eventSystem;
    events.AddEventConsumer<&C::OnBottomButtonPressed>(EventId::BottomButtonPressed, this);
    events.AddEventConsumer<&C::OnTopButtonPressed>(EventId::TopButtonPressed, this);
    events.AddEventConsumer<&C::OnLeftButtonPressed>(EventId::LeftButtonPressed, this);
    events.AddEventConsumer<&C::OnRightButtonPressed>(EventId::RightButtonPressed, this);
    events.AddEventConsumer<&C::OnStopPlayer>(EventId::StopPlayer, this);
    events.AddEventConsumer<&C::OnGoToWinState>(EventId::GoToWinState, this);
    events.AddEventConsumer<&C::OnPlayerDie>(EventId::PlayerDie, this);
    events.AddEventConsumer<&C::OnViewMapOn>(EventId::ViewMapOn, this);
    events.AddEventConsumer<&C::OnViewMapOff>(EventId::ViewMapOff, this);
    events.AddEventConsumer<&C::OnPlayerOnMovePlatform>(EventId::PlayerOnMovePlatform, this);
    events.AddEventConsumer<&C::OnPlayerOutsideMovePlatform>(EventId::PlayerOutsideMovePlatform,
                                                             this);
}

void MainPlayerController::AfterPlayerInitialized() {
    auto* mapInformation = KelQuestionSystem::Instance().Question(QuestionId::MapInformation);
    if (mapInformation == nullptr) {
        return;
    }
    _playerStateDto.playerPosition = mapInformation->startPlayerPosition;
    _eventSystem->SendEvent(EventId::MovePlayer, _playerStateDto.playerPosition);
}

void MainPlayerController::TurnClockwise(float degrees) {
    if (degrees != 0.0f) {
        GetTransform().Rotate({0.0f, 0.0f, -degrees});
    }
}

void MainPlayerController::MoveCurrent(Direction direction) {
    if (_curPlayerState != nullptr) {
        _curPlayerState->Move(direction);
    }
}

bool MainPlayerController::IsNormalCurrent() const {
    // Compares addresses, not types, so it relies on the container returning the same normal state
    // object on each call.
    return _curPlayerState == &_playerStateContainer->NormalPlayerState();
}

bool MainPlayerController::IsOutcomeReached() const {
    return _playerStateContainer != nullptr &&
           (_curPlayerState == &_playerStateContainer->WinPlayerState() ||
            _curPlayerState == &_playerStateContainer->DiePlayerState());
}

Vector2 MainPlayerController::PlayerPositionAnswer() {
    return _playerStateDto.playerPosition;
}

// A level ends once: a dead player does not win afterwards, and a winner does not die.
void MainPlayerController::OnGoToWinState() {
    if (_curPlayerState != &_playerStateContainer->DiePlayerState()) {
        ChangePlayerState(_playerStateContainer->WinPlayerState());
    }
}

void MainPlayerController::OnPlayerDie() {
    if (_curPlayerState != &_playerStateContainer->WinPlayerState()) {
        ChangePlayerState(_playerStateContainer->DiePlayerState());
    }
}

void MainPlayerController::OnViewMapOn() {
    if (IsNormalCurrent()) {
        ChangePlayerState(_playerStateContainer->PlayerViewMapState());
    }
}

// Leaving the map view undoes entering it, and only that: the map view is entered only from
// the normal state, so a player that is riding, dead or has won stays as it is (a rider put
// on foot would be carried with footsteps and stopped by walls; the dead would walk on).
void MainPlayerController::OnViewMapOff() {
    if (_curPlayerState == &_playerStateContainer->PlayerViewMapState()) {
        ChangePlayerState(_playerStateContainer->NormalPlayerState());
    }
}

void MainPlayerController::OnPlayerOnMovePlatform() {
    if (IsNormalCurrent()) {
        ChangePlayerState(_playerStateContainer->PlayerOnMovePlatformState());
    }
}

// The hand-back gives the player its legs back, unless the level has ended meanwhile.
void MainPlayerController::OnPlayerOutsideMovePlatform() {
    if (!IsOutcomeReached()) {
        ChangePlayerState(_playerStateContainer->NormalPlayerState());
    }
}

}  // namespace tarn
