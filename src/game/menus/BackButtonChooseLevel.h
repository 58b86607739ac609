#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The back key (Escape) on the level choice goes to the main menu.
class BackButtonChooseLevel : public Component {
  protected:
    void OnFrame() override;
};

}  // namespace tarn
