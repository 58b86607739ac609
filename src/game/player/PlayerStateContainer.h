/*
 * Owns one object per player state and hands out references to them. Since the objects are reused
 * rather than made anew, flags kept inside a state survive a switch to another state, unless its
 * Reset clears them.
 */
#pragma once

#include <memory>

#include "game/player/DiePlayerState.h"
#include "game/player/NormalPlayerState.h"
#include "game/player/PlayerOnMovePlatformState.h"
#include "game/player/PlayerViewMapState.h"
#include "game/player/WinPlayerState.h"

namespace tarn {

class MainPlayerController;
class PlayerAnimationController;
struct PlayerStateDto;

// The player's five states, made once and kept for the controller's life.
class PlayerStateContainer {
  public:
    PlayerStateContainer(MainPlayerController& mainPlayerController,
                         PlayerAnimationController& playerAnimationController,
                         PlayerStateDto& playerStateDto);

    // Inside the class the bare name means this accessor, not the type, so the return types and
    // the members below need the tarn:: prefix.
    tarn::NormalPlayerState& NormalPlayerState() { return *_normalPlayerState; }
    tarn::WinPlayerState& WinPlayerState() { return *_winPlayerState; }
    tarn::DiePlayerState& DiePlayerState() { return *_diePlayerState; }
    tarn::PlayerViewMapState& PlayerViewMapState() { return *_playerViewMapState; }
    tarn::PlayerOnMovePlatformState& PlayerOnMovePlatformState() {
        return *_playerOnMovePlatformState;
    }

  private:
    // Sole owner of the state: a reference from the accessor is valid only while this container
    // lives.
    std::unique_ptr<tarn::NormalPlayerState> _normalPlayerState;
    std::unique_ptr<tarn::WinPlayerState> _winPlayerState;
    std::unique_ptr<tarn::DiePlayerState> _diePlayerState;
    std::unique_ptr<tarn::PlayerViewMapState> _playerViewMapState;
    std::unique_ptr<tarn::PlayerOnMovePlatformState> _playerOnMovePlatformState;
};

}  // namespace tarn
