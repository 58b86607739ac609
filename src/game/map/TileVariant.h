#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tarn {

// Picks one of several pictures for a tile by where the tile stands, so that a floor or a wall
// made of many tiles does not repeat one picture, and the same level always looks the same.
// Only the look depends on it.
class TileVariant : public Component {
  public:
    // The pictures to choose from, shared by every tile of one template.
    std::shared_ptr<const std::vector<std::string>> sprites;

    // The variant for the tile at world position (x, y), counted in whole tiles.
    static std::size_t PickFor(float x, float y, std::size_t count);

  protected:
    void OnCreate() override;
};

}  // namespace tarn
