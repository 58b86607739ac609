#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The play screen's pause button: a click announces `PauseButtonPressed`.
class PauseMenuButton : public Component {
  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
};

}  // namespace tarn
