#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Button;
class Text;

// The play screen's win panel: appears one second after the level is won and offers the next
// level, or says the game is completed once there is no level left to open.
class WinLevelPanel : public Component {
  public:
    Button* NextLevelButton = nullptr;
    Text* GameCompletedText = nullptr;

    // Bound to the next-level button; nothing for a level file from outside the catalogue.
    void NextLevel();

  protected:
    void OnCreate() override;

  private:
    void OnWin();
    void Show();
    static bool OutsideCatalogue();
};

}  // namespace tarn
