#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerStateContainer.h"
#include "game/player/PlayerStateDto.h"

namespace tarn {

class IPlayerState;
class KelEventSystem;

// The player object's brain. It owns the player's state record and its five states, keeps one
// of them current, turns the bus events into state changes and move commands, answers where
// the player stands and announces the start position once the level is known.
//
// The player's scene object never moves: the player's position is logical (the state record),
// published with MovePlayer, which the camera and the player's picture follow. The states only
// turn the object to face the way it goes.
class MainPlayerController : public Component {
  public:
    // World units per second.
    float PlayerSpeed = 3.0f;

    MainPlayerController();
    ~MainPlayerController() override;

    // Resets `state` and makes it current; switching to the current state resets it too.
    void ChangePlayerState(IPlayerState& state);
    void InitializeListeners();
    // Takes the start position once the level's description can be asked for.
    void AfterPlayerInitialized();

    // Turns the player clockwise as seen on screen. The map lies in the x-y plane seen from
    // the camera at z = -10 looking along +z, where a positive turn about z takes +x towards
    // +y, counter-clockwise on screen; so a clockwise turn is a negative turn about z.
    void TurnClockwise(float degrees);

    const PlayerStateDto& PlayerState() const { return _playerStateDto; }
    // Null before the first frame.
    IPlayerState* CurrentPlayerState() const { return _curPlayerState; }
    PlayerStateContainer* PlayerStates() const { return _playerStateContainer.get(); }

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void MoveCurrent(Direction direction);
    bool IsNormalCurrent() const;
    // Whether the player has won or died: the level's outcome is decided for good.
    bool IsOutcomeReached() const;
    Vector2 PlayerPositionAnswer();

    void OnBottomButtonPressed() { MoveCurrent(Direction::Bottom); }
    void OnTopButtonPressed() { MoveCurrent(Direction::Top); }
    void OnLeftButtonPressed() { MoveCurrent(Direction::Left); }
    void OnRightButtonPressed() { MoveCurrent(Direction::Right); }
    void OnStopPlayer() { MoveCurrent(Direction::None); }
    void OnGoToWinState();
    void OnPlayerDie();
    void OnViewMapOn();
    void OnViewMapOff();
    void OnPlayerOnMovePlatform();
    void OnPlayerOutsideMovePlatform();

    PlayerStateDto _playerStateDto;
    std::unique_ptr<PlayerAnimationController> _playerAnimationController;
    KelEventSystem* _eventSystem;
    IPlayerState* _curPlayerState = nullptr;
    std::unique_ptr<PlayerStateContainer> _playerStateContainer;
    std::shared_ptr<const void> _life;
};

}  // namespace tarn
