#pragma once

#include "game/map/BlockingMapObject.h"

namespace tarn {

// Something standing on the map that the player cannot walk into.
class ObstacleObject : public BlockingMapObject<MapObjectKind::Obstacle> {};

}  // namespace tarn
