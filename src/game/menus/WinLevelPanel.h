#pragma once

#include "game/menus/EndOfLevelPanel.h"

namespace tarn {

class Button;
class Text;

// The play screen's win panel: appears one second after the level is won and offers the next
// level, or says the game is completed once there is no level left to open.
class WinLevelPanel : public EndOfLevelPanel {
  public:
    Button* NextLevelButton = nullptr;
    Text* GameCompletedText = nullptr;

    // Bound to the next-level button; nothing for a level file from outside the catalogue.
    void NextLevel();

  protected:
    void OnCreate() override;

  private:
    void OnWin();
    static bool OutsideCatalogue();
};

}  // namespace tarn
