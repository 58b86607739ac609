/*
 * Answers whether a player's move is stopped by the two closed sides of one block orientation.
 * CanMove and the short CheckCanMoveOutside look up the direction pair for the current type and
 * hand it to the longer overloads, which decide. From inside, the measured wall boxes count; from
 * outside, the whole block area does. The walls come from the box colliders, read once on the
 * first frame.
 */
#include "game/map/RotatePlatformBase.h"

#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "game/map/BaseMapObject.h"
#include "game/map/RectUtils.h"
#include "game/map/RotatePlatformTypeHelper.h"

namespace tarn {

void RotatePlatformBase::OnFirstFrame() {
    _colliderRects.clear();
    // Each box on this object becomes one wall rectangle. Nothing here measures again, so a
    // collider changed later keeps its old wall.
    for (const BoxCollider2D* box : GetComponents<BoxCollider2D>()) {
        _colliderRects.push_back(RectUtils::BuildRectFromCollider(*box));
    }
}

bool RotatePlatformBase::CanMove(const CanPlayerMoveQuestion& moveQuestion,
                                 const Rect& platformRect) const {
    std::pair<Direction, Direction> dirs;
    if (!RotatePlatformTypeHelper::InsideDirections(RotatePlatformType, dirs)) {
        // A value that names no type has no closed sides, so it blocks nothing.
        return true;
    }
    return CheckCanMove(moveQuestion, platformRect, moveQuestion.direction, dirs.first,
                        dirs.second);
}

bool RotatePlatformBase::CheckCanMoveOutside(const CanPlayerMoveQuestion& moveQuestion,
                                             const Rect& platformRect) const {
    std::pair<Direction, Direction> dirs;
    if (!RotatePlatformTypeHelper::OutsideDirections(RotatePlatformType, dirs)) {
        return true;
    }
    return CheckCanMoveOutside(moveQuestion, platformRect, moveQuestion.direction, dirs.first,
                               dirs.second);
}

// Despite their names, `canMoveDir1` and `canMoveDir2` are the directions that may be refused; the
// other directions pass at once. For LeftTop they are Left and Top, so a move to the right is
// allowed without looking at a wall.
bool RotatePlatformBase::CheckCanMove(const CanPlayerMoveQuestion& moveQuestion,
                                      const Rect& platformRect, Direction direction,
                                      Direction canMoveDir1, Direction canMoveDir2) const {
    if (direction != canMoveDir1 && direction != canMoveDir2) {
        return true;
    }
    // Two rectangles are tested: where the player stands decides whether it is on the block, and
    // where the move leads decides whether it hits a wall.
    return !(RectUtils::IsIntersect(moveQuestion.playerRect, platformRect) &&
             CheckBoundIntersection(moveQuestion.moveRect));
}

bool RotatePlatformBase::CheckCanMoveOutside(const CanPlayerMoveQuestion& moveQuestion,
                                             const Rect& platformRect, Direction direction,
                                             Direction cannotMoveDir1,
                                             Direction cannotMoveDir2) const {
    if (direction != cannotMoveDir1 && direction != cannotMoveDir2) {
        return true;
    }
    // No wall box is needed here: from outside, entering the block area in one of these directions
    // already means crossing a closed side. For LeftTop, a move to the right into the area is
    // refused, while a move to the left is let through above.
    return !RectUtils::IsIntersect(moveQuestion.moveRect, platformRect);
}

bool RotatePlatformBase::CheckBoundIntersection(const Rect& rect) const {
    return BaseMapObject::CheckIntersection(rect, _colliderRects);
}

}  // namespace tarn
