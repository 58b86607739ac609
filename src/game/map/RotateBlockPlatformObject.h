#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Rect.h"
#include "game/level/model/RotatePlatformType.h"
#include "game/map/BaseMapObject.h"

namespace tarn {

class RotatePlatformBase;

enum class RotatePlatformState : std::int32_t { OutsidePlatform = 0, InsidePlatform = 1 };

constexpr const char* ToString(RotatePlatformState s) {
    return s == RotatePlatformState::OutsidePlatform  ? "OutsidePlatform"
           : s == RotatePlatformState::InsidePlatform ? "InsidePlatform"
                                                      : "Unknown";
}

// A square block of floor with two closed sides. The player enters and leaves it only
// through the open sides; each time the player has been inside and leaves, the block turns a
// quarter turn clockwise with a sound. Every rotate button press turns it too.
//
// Its first box is the area in which the player counts as on the block, its second the area
// that approaches towards a closed side may not enter. The wall boxes belong to the variants,
// its child objects, one per type.
class RotateBlockPlatformObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::RotateBlock;
    MapObjectKind GetKind() const override { return Kind; }

    // Current type; the level's value is written here before the first frame.
    ::tarn::RotatePlatformType RotatePlatformType = ::tarn::RotatePlatformType::LeftTop;

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    // Shows the variant of the current type and hides the others.
    void ChangePlatformType();
    // One quarter turn, without sound.
    void RotatePlatform();
    void RotateButtonPressedHandler();

    RotatePlatformBase* CurrentVariant() const;

  protected:
    void Initialization() override;

  private:
    std::map<::tarn::RotatePlatformType, RotatePlatformBase*> _platforms;
    RotatePlatformState _rotatePlatformState = RotatePlatformState::OutsidePlatform;
    Rect _platformRect;
    Rect _outsideRect;
};

}  // namespace tarn
