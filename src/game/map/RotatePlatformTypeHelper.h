#pragma once

#include <utility>

#include "core/utils/Direction.h"
#include "game/level/model/RotatePlatformType.h"

namespace tarn {

// The quarter turn and the closed sides of the rotating block types.
class RotatePlatformTypeHelper {
  public:
    // The type after a quarter turn clockwise: each closed side moves on, left to top to
    // right to bottom. Fails for a value that names no type.
    static RotatePlatformType GetNextType(RotatePlatformType currentType);

    // The moves that run into a closed side from inside the block; false for a value that
    // names no type.
    static bool InsideDirections(RotatePlatformType type, std::pair<Direction, Direction>& out);
    // The moves that approach a closed side from outside (moving right approaches the left
    // side); false for a value that names no type.
    static bool OutsideDirections(RotatePlatformType type, std::pair<Direction, Direction>& out);
};

}  // namespace tarn
