#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The back key (Escape) on the play screen goes back to the level choice.
class BackButtonPlayScene : public Component {
  protected:
    void OnFrame() override;
};

}  // namespace tarn
