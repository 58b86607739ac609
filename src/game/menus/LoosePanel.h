#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The play screen's lose panel: appears one second after the player dies.
class LoosePanel : public Component {
  public:
    void RestartLevel();
    void GoToMainMenu();

  protected:
    void OnCreate() override;

  private:
    void OnDie();
    void Show();
};

}  // namespace tarn
