/*
 * Routes bus events to the current player state, which is updated once per frame and receives the
 * move commands. The states share one position record with this controller, which also answers
 * position questions from it. Setup order matters: the animation controller and record must exist
 * before the state container, and the container before the event consumers, because their handlers
 * use it without a null check.
 */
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
    // Assigned in place, so the record keeps its address; the state container built below is
    // handed this same object.
    _playerStateDto = PlayerStateDto{};
    _playerAnimationController = std::make_unique<PlayerAnimationController>(animator);
    _playerStateContainer =
        std::make_unique<PlayerStateContainer>(*this, *_playerAnimationController, _playerStateDto);
    // Goes through the usual switch, so the first state is reset like later ones and OnFrame has a
    // state to update from here on.
    ChangePlayerState(_playerStateContainer->NormalPlayerState());

    KelQuestionSystem& questions = KelQuestionSystem::Instance();
    questions.AddAnswerProducer(
        QuestionId::PlayerPosition,
        QuestionAnswer::Bind<&MainPlayerController::PlayerPositionAnswer>(this));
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
    events.AddEventConsumer(EventId::BottomButtonPressed,
                            Event::Bind<&C::OnBottomButtonPressed>(this));
    events.AddEventConsumer(EventId::TopButtonPressed, Event::Bind<&C::OnTopButtonPressed>(this));
    events.AddEventConsumer(EventId::LeftButtonPressed, Event::Bind<&C::OnLeftButtonPressed>(this));
    events.AddEventConsumer(EventId::RightButtonPressed,
                            Event::Bind<&C::OnRightButtonPressed>(this));
    events.AddEventConsumer(EventId::StopPlayer, Event::Bind<&C::OnStopPlayer>(this));
    events.AddEventConsumer(EventId::GoToWinState, Event::Bind<&C::OnGoToWinState>(this));
    events.AddEventConsumer(EventId::PlayerDie, Event::Bind<&C::OnPlayerDie>(this));
    events.AddEventConsumer(EventId::ViewMapOn, Event::Bind<&C::OnViewMapOn>(this));
    events.AddEventConsumer(EventId::ViewMapOff, Event::Bind<&C::OnViewMapOff>(this));
    events.AddEventConsumer(EventId::PlayerOnMovePlatform,
                            Event::Bind<&C::OnPlayerOnMovePlatform>(this));
    events.AddEventConsumer(EventId::PlayerOutsideMovePlatform,
                            Event::Bind<&C::OnPlayerOutsideMovePlatform>(this));
}

void MainPlayerController::AfterPlayerInitialized() {
    auto* mapInformation =
        KelQuestionSystem::Instance().Question<MapInformation*>(QuestionId::MapInformation);
    // Without a level description the position stays as it was and no MovePlayer goes out.
    if (mapInformation == nullptr) {
        return;
    }
    // Stored before the event is sent, so a consumer that asks for the player's position while
    // handling MovePlayer gets the start position.
    _playerStateDto.playerPosition = mapInformation->startPlayerPosition;
    _eventSystem->SendEvent(EventId::MovePlayer, Value(_playerStateDto.playerPosition));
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

Value MainPlayerController::PlayerPositionAnswer(const Value&) {
    return Value(_playerStateDto.playerPosition);
}

void MainPlayerController::OnGoToWinState(const Value&) {
    ChangePlayerState(_playerStateContainer->WinPlayerState());
}

void MainPlayerController::OnPlayerDie(const Value&) {
    ChangePlayerState(_playerStateContainer->DiePlayerState());
}

void MainPlayerController::OnViewMapOn(const Value&) {
    // Map view can be entered only from the normal state. A request arriving in another state,
    // such as riding a platform, is dropped and not remembered for later.
    if (IsNormalCurrent()) {
        ChangePlayerState(_playerStateContainer->PlayerViewMapState());
    }
}

void MainPlayerController::OnViewMapOff(const Value&) {
    ChangePlayerState(_playerStateContainer->NormalPlayerState());
}

void MainPlayerController::OnPlayerOnMovePlatform(const Value&) {
    // The same guard as for the map view: stepping onto a platform does not replace a state other
    // than the normal one.
    if (IsNormalCurrent()) {
        ChangePlayerState(_playerStateContainer->PlayerOnMovePlatformState());
    }
}

void MainPlayerController::OnPlayerOutsideMovePlatform(const Value&) {
    ChangePlayerState(_playerStateContainer->NormalPlayerState());
}

}  // namespace tarn
