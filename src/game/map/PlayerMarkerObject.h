#pragma once

#include "game/map/EditorMarkerObject.h"

namespace tarn {

// Stands for the player's start position in the level-building scene; the play scene never
// creates it.
class PlayerMarkerObject : public EditorMarkerObject<MapObjectKind::PlayerMarker> {};

}  // namespace tarn
