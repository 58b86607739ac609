#pragma once

#include "game/map/TemplateMapObject.h"

namespace tarn {

// A floor tile.
class FloorObject : public TemplateMapObject {};

}  // namespace tarn
