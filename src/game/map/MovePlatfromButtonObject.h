#pragma once

#include <cstdint>
#include <string>

#include "game/map/BaseMapObject.h"

namespace tarn {

class SpriteRenderer;

enum class MovePlatformButtonType : std::int32_t {
    On = 0,   // can be pressed
    Off = 1,  // ignores the player
};

constexpr const char* ToString(MovePlatformButtonType t) {
    return t == MovePlatformButtonType::On    ? "On"
           : t == MovePlatformButtonType::Off ? "Off"
                                              : "Unknown";
}

// A floor button that reverses every moving platform of the level. Stepping on an `On`
// button presses it and turns it `Off`; every press of another button toggles it.
class MovePlatfromButtonObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::MovePlatformButton;
    MapObjectKind GetKind() const override { return Kind; }

    MovePlatformButtonType movePlatformButtonType = MovePlatformButtonType::On;
    std::string ButtonOnSprite;
    std::string ButtonOffSprite;

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    VoteReach GetVoteReach(Rect& area) const override { return ReachOfColliders(area); }
    void ChangeButtonSprite();
    void MovePlatformButtonPressedHandler(IMapObject* pressed);

  protected:
    void Initialization() override;

  private:
    SpriteRenderer* _spriteView = nullptr;
};

}  // namespace tarn
