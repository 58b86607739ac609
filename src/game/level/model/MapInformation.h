#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace tarn {

// One collision box of a map object, in the object's local, unscaled units.
struct Map2DCollider {
    Vector2 offset;  // centre of the box relative to the object's origin
    Vector2 size;

    Map2DCollider() = default;
    Map2DCollider(Vector2 offset_, Vector2 size_) : offset(offset_), size(size_) {}
    bool operator==(const Map2DCollider&) const = default;
};

// One object of a level: which template to place, where, how large and how turned.
struct MapObjectInformation {
    // Template names that the level loader treats specially (case-sensitive substrings).
    static constexpr std::string_view PlayerPositionName = "PlayerPosition";
    static constexpr std::string_view RotateBlockName = "RotateBlock";

    Vector2 position;  // world position of the origin; the object stands at depth 0
    Vector2 size;      // local scale along x and y; the depth scale becomes 0
    Vector3 rotation;  // Euler angles in degrees
    std::string prefabPath;
    std::int32_t state = 0;  // a RotatePlatformType for rotating blocks, 0 for everything else
    std::vector<Map2DCollider> colliders;  // in the order of the template's boxes; may be empty

    // The player start marker: its position is where the player starts.
    bool IsPlayerPosition() const {
        return prefabPath.find(PlayerPositionName) != std::string::npos;
    }
    // A rotating block: `state` is its initial type.
    bool IsRotateBlock() const { return prefabPath.find(RotateBlockName) != std::string::npos; }

    bool operator==(const MapObjectInformation&) const = default;
};

// The description of one level: its bounds, the player's start and every object on it.
class MapInformation {
  public:
    Vector2 mapCenter;
    Vector2 size;
    Vector2 startPlayerPosition;

    const std::vector<MapObjectInformation>& MapObjectInformations() const {
        return _mapObjectInformations;
    }
    std::vector<MapObjectInformation>& MapObjectInformations() { return _mapObjectInformations; }
    void SetMapObjectInformations(std::vector<MapObjectInformation> entries) {
        _mapObjectInformations = std::move(entries);
    }

    // The map's bounds, computed from mapCenter and size on the first read and kept from then
    // on: the map viewing mode pans inside the rectangle it saw first.
    Rect MapRect() const;

    // Compares what a level file holds; the cached rectangle takes no part.
    bool operator==(const MapInformation& o) const {
        return mapCenter == o.mapCenter && size == o.size &&
               startPlayerPosition == o.startPlayerPosition &&
               _mapObjectInformations == o._mapObjectInformations;
    }

  private:
    std::vector<MapObjectInformation> _mapObjectInformations;
    mutable bool _mapRectInitialized = false;
    mutable Rect _mapRect;
};

}  // namespace tarn
