#pragma once

#include <vector>

#include "core/utils/Direction.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "game/level/model/RotatePlatformType.h"
#include "game/map/CanPlayerMoveQuestion.h"

namespace tarn {

// One orientation of a rotating block: a child object of the block carrying the picture in
// that orientation and the wall boxes of its two closed sides. Only the variant of the
// block's current type is shown. A variant measures its walls on the first frame it is shown,
// so one shown for the first time has no walls until then.
class RotatePlatformBase : public Component {
  public:
    ::tarn::RotatePlatformType RotatePlatformType = ::tarn::RotatePlatformType::LeftTop;

    // Inside the block: may the player move towards a closed side?
    bool CanMove(const CanPlayerMoveQuestion& moveQuestion, const Rect& platformRect) const;
    // Outside the block: may the player approach a closed side?
    bool CheckCanMoveOutside(const CanPlayerMoveQuestion& moveQuestion,
                             const Rect& platformRect) const;

    // Refuses a move in one of the two directions only when the player is on the block and
    // its move strip runs into a wall.
    bool CheckCanMove(const CanPlayerMoveQuestion& moveQuestion, const Rect& platformRect,
                      Direction direction, Direction canMoveDir1, Direction canMoveDir2) const;
    // Refuses a move in one of the two directions when its move strip enters `platformRect`.
    bool CheckCanMoveOutside(const CanPlayerMoveQuestion& moveQuestion, const Rect& platformRect,
                             Direction direction, Direction cannotMoveDir1,
                             Direction cannotMoveDir2) const;
    // Whether `rect` overlaps a wall of this variant.
    bool CheckBoundIntersection(const Rect& rect) const;

    const std::vector<Rect>& ColliderRects() const { return _colliderRects; }

  protected:
    void OnFirstFrame() override;

  private:
    std::vector<Rect> _colliderRects;
};

}  // namespace tarn
