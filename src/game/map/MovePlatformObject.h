#pragma once

#include <cstdint>

#include "engine/base/Vector2.h"
#include "game/map/BaseMapObject.h"

namespace tarn {

class KelEventSystem;

// The way a moving platform carries the player.
enum class MovePlatformState : std::int32_t {
    LeftToRight = 0,
    RightToLeft = 1,
    TopToBottom = 2,
    BottomToTop = 3,
};

constexpr const char* ToString(MovePlatformState s) {
    switch (s) {
        case MovePlatformState::LeftToRight:
            return "LeftToRight";
        case MovePlatformState::RightToLeft:
            return "RightToLeft";
        case MovePlatformState::TopToBottom:
            return "TopToBottom";
        case MovePlatformState::BottomToTop:
            return "BottomToTop";
    }
    return "Unknown";
}

// Where the player stands relative to one platform.
enum class MovePlatformPlayerState : std::int32_t {
    PlayerOutsidePlatform = 0,
    PlayerGoToCenterPlatform = 1,  // on the platform, being brought onto its centre line
    PlayerOnPlatform = 2,          // on the centre line, being carried
};

constexpr const char* ToString(MovePlatformPlayerState s) {
    switch (s) {
        case MovePlatformPlayerState::PlayerOutsidePlatform:
            return "PlayerOutsidePlatform";
        case MovePlatformPlayerState::PlayerGoToCenterPlatform:
            return "PlayerGoToCenterPlatform";
        case MovePlatformPlayerState::PlayerOnPlatform:
            return "PlayerOnPlatform";
    }
    return "Unknown";
}

// A conveyor strip. When a step brings the player onto it, the platform first steers the
// player onto its centre line and then pushes it along its direction every frame, with the
// same direction events the move buttons send. Two platform frames after the player has left
// every platform it hands the player back to normal movement and stops it. A platform never
// blocks; the floor buttons reverse every platform at once.
class MovePlatformObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::MovePlatform;
    MapObjectKind GetKind() const override { return Kind; }

    MovePlatformObject();

    MovePlatformState MovePlatfromState = MovePlatformState::LeftToRight;
    // Squared distance to the centre line below which the player counts as centred.
    static constexpr float CenterDistance = 0.01f;

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    // The centre line: (0, cy) for a horizontal platform, (cx, 0) for a vertical one, from the
    // centre of the first collider rectangle.
    Vector2 CalculatePlatformCenter() const;

    void PlayerOnMovePlatformNowHandler();
    void MovePlatformButtonPressedHandler();
    void PlayerDieHandler();

    std::int32_t GetGoToNormalStateCounter() const { return _goToNormalStateCounter; }
    Vector2 GetPlatformCenter() const { return _platformCenter; }

    static bool IsVertical(MovePlatformState state) {
        return state == MovePlatformState::TopToBottom || state == MovePlatformState::BottomToTop;
    }
    static bool IsHorizontal(MovePlatformState state) {
        return state == MovePlatformState::LeftToRight || state == MovePlatformState::RightToLeft;
    }

  protected:
    void Initialization() override;
    void OnEndOfFrame() override;

  private:
    KelEventSystem* _eventSystem;
    MovePlatformPlayerState _movePlatformPlayer = MovePlatformPlayerState::PlayerOutsidePlatform;
    Vector2 _platformCenter;
    std::int32_t _goToNormalStateCounter = -1;
    // Some platform found the player on it in this frame's movement queries.
    bool _playerOnAPlatformThisFrame = false;
    bool _playerDied = false;
};

}  // namespace tarn
