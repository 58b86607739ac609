#pragma once

#include "engine/scene/Component.h"
#include "game/level/model/MapInformation.h"

namespace tarn {

// Answers `MapInformation` in the test scene with the built-in test map; nothing is loaded.
class TestInitializer : public Component {
  protected:
    void OnCreate() override;

  private:
    MapInformation* MapInformationAnswer();

    MapInformation _mapInformation;
};

}  // namespace tarn
