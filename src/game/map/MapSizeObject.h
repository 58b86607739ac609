#pragma once

#include "game/map/EditorMarkerObject.h"

namespace tarn {

// Marks the map's extent in the level-building scene: its world position is the map's centre
// and its local scale the map's size, which the exporter reads.
class MapSizeObject : public EditorMarkerObject<MapObjectKind::MapSize> {};

}  // namespace tarn
