#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The play screen's pause panel: appears at once when the pause button is clicked. The level
// goes on running behind it; a hide button in the screen closes it.
class PauseMenu : public Component {
  public:
    void RestartLevel();
    void GoToMainMenu();
    // The click sound alone, for a panel button whose effect is bound elsewhere.
    void PlayClickSound();

  protected:
    void OnCreate() override;

  private:
    void OnPause();
};

}  // namespace tarn
