#pragma once

#include "game/level/model/MapInformation.h"

namespace tarn {

// The fixed map of the test scene, whose objects stand in the scene itself.
class TestMapBuilder {
  public:
    MapInformation GetMapInformation() const;
};

}  // namespace tarn
