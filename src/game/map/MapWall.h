#pragma once

#include "game/map/BlockingMapObject.h"

namespace tarn {

// A wall of the maze; blocks like an obstacle.
class MapWall : public BlockingMapObject<MapObjectKind::Wall> {};

}  // namespace tarn
