#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// A panel of the play screen that ends the level (lost or won): hidden while the level is
// played, shown a second after its event, so the player's last animation is seen first.
class EndOfLevelPanel : public Component {
  protected:
    // Shows the panel once the second has passed.
    void ShowLater();

  private:
    void Show();
};

}  // namespace tarn
