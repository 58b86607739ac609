#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// Writes the game's version ("v0.1.0") into the text on its object, for the main menu's
// corner.
class VersionLabel : public Component {
  protected:
    void OnFirstFrame() override;
};

}  // namespace tarn
