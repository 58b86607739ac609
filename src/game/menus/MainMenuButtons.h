#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The main menu's play, exit and share buttons, bound to these operations in the screen.
class MainMenuButtons : public Component {
  public:
    void LoadChooseLevelScene();
    void ExitButton();
    void OpenShareIt();
};

}  // namespace tarn
