#pragma once

#include <cstdint>
#include <string>

#include "game/map/BaseMapObject.h"

namespace tarn {

class SpriteRenderer;

enum class RotatePlatformButtonType : std::int32_t { On = 0, Off = 1 };

constexpr const char* ToString(RotatePlatformButtonType t) {
    return t == RotatePlatformButtonType::On    ? "On"
           : t == RotatePlatformButtonType::Off ? "Off"
                                                : "Unknown";
}

enum class RotatePlatformButtonState : std::int32_t { PlayerInside = 0, PlayerOutside = 1 };

constexpr const char* ToString(RotatePlatformButtonState s) {
    return s == RotatePlatformButtonState::PlayerInside    ? "PlayerInside"
           : s == RotatePlatformButtonState::PlayerOutside ? "PlayerOutside"
                                                           : "Unknown";
}

// A floor button that turns every rotating block a quarter turn. Stepping onto an `On`
// button presses it once and turns it `Off`; another press needs the player to step off and
// on again after some other button has turned it back `On`.
class RotatePlatformButton : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::RotateButton;
    MapObjectKind GetKind() const override { return Kind; }

    std::string OnButtonSprite;
    std::string OffButtonSprite;
    RotatePlatformButtonType rotatePlatformButtonType = RotatePlatformButtonType::On;

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    void ChangeSprite();
    void ChangeState();
    void RotateButtonPressedHandler(IMapObject* pressed);

  protected:
    void Initialization() override;

  private:
    SpriteRenderer* _spriteView = nullptr;
    RotatePlatformButtonState _buttonState = RotatePlatformButtonState::PlayerOutside;
};

}  // namespace tarn
