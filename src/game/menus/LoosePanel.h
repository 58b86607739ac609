#pragma once

#include "game/menus/EndOfLevelPanel.h"

namespace tarn {

// The play screen's lose panel: appears one second after the player dies.
class LoosePanel : public EndOfLevelPanel {
  public:
    void RestartLevel();
    void GoToMainMenu();

  protected:
    void OnCreate() override;

  private:
    void OnDie() { ShowLater(); }
};

}  // namespace tarn
