/*
 * Gives floor tiles a kind of their own, which AsKind matches exactly.
 */
#pragma once

#include "game/map/TemplateMapObject.h"

namespace tarn {

// A floor tile.
class FloorObject : public TemplateMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Floor;
    MapObjectKind GetKind() const override { return Kind; }
};

}  // namespace tarn
