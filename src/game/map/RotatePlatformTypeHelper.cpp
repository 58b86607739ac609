/*
 * Holds the tables behind the rotating blocks: which type follows a quarter turn, and which moves
 * meet a closed side from inside or outside. A type is named after its two closed sides, and the
 * three switches must agree on that reading. An unknown value makes the turn throw, while the
 * direction lookups return false.
 */
#include "game/map/RotatePlatformTypeHelper.h"

#include <stdexcept>
#include <string>

namespace tarn {

// Adjacent sides run through a cycle of four: LeftTop, TopRight, RightBottom, LeftBottom and back
// to LeftTop. Opposite sides only alternate between LeftRight and TopBottom, so two turns restore
// them.
RotatePlatformType RotatePlatformTypeHelper::GetNextType(RotatePlatformType currentType) {
    switch (currentType) {
        case RotatePlatformType::LeftTop:
            return RotatePlatformType::TopRight;
        case RotatePlatformType::LeftRight:
            return RotatePlatformType::TopBottom;
        case RotatePlatformType::TopRight:
            return RotatePlatformType::RightBottom;
        case RotatePlatformType::LeftBottom:
            return RotatePlatformType::LeftTop;
        case RotatePlatformType::TopBottom:
            return RotatePlatformType::LeftRight;
        case RotatePlatformType::RightBottom:
            return RotatePlatformType::LeftBottom;
    }
    // Reached only by a number outside the enum, since each listed case returns.
    throw std::invalid_argument("Rotate helper: not found type: " +
                                std::to_string(static_cast<int>(currentType)));
}

// From inside, the blocked moves carry the names of the closed sides themselves: TopRight gives
// Top and Right. `out` is left untouched when the result is false, so callers must check it first.
bool RotatePlatformTypeHelper::InsideDirections(RotatePlatformType type,
                                                std::pair<Direction, Direction>& out) {
    switch (type) {
        case RotatePlatformType::LeftTop:
            out = {Direction::Left, Direction::Top};
            return true;
        case RotatePlatformType::LeftRight:
            out = {Direction::Left, Direction::Right};
            return true;
        case RotatePlatformType::TopRight:
            out = {Direction::Top, Direction::Right};
            return true;
        case RotatePlatformType::LeftBottom:
            out = {Direction::Left, Direction::Bottom};
            return true;
        case RotatePlatformType::TopBottom:
            out = {Direction::Top, Direction::Bottom};
            return true;
        case RotatePlatformType::RightBottom:
            out = {Direction::Right, Direction::Bottom};
            return true;
    }
    return false;
}

// Each entry is the opposite of the closed side, because a side is approached from beyond it.
// TopRight gives Bottom and Left: moving down meets the top side, moving left meets the right one.
// The order within a pair carries no meaning to RotatePlatformBase, which compares against both.
bool RotatePlatformTypeHelper::OutsideDirections(RotatePlatformType type,
                                                 std::pair<Direction, Direction>& out) {
    switch (type) {
        case RotatePlatformType::LeftTop:
            out = {Direction::Right, Direction::Bottom};
            return true;
        case RotatePlatformType::LeftRight:
            out = {Direction::Right, Direction::Left};
            return true;
        case RotatePlatformType::TopRight:
            out = {Direction::Bottom, Direction::Left};
            return true;
        case RotatePlatformType::LeftBottom:
            out = {Direction::Right, Direction::Top};
            return true;
        case RotatePlatformType::TopBottom:
            out = {Direction::Bottom, Direction::Top};
            return true;
        case RotatePlatformType::RightBottom:
            out = {Direction::Left, Direction::Top};
            return true;
    }
    return false;
}

}  // namespace tarn
