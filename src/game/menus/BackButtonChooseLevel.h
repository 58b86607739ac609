#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The back key (Escape) on the level choice goes to the main menu.
// GoBack does the same for an on-screen back button bound to it. While `Panel` (a panel over
// the level choice, such as a question) is open, the back key is that panel's: it closes it.
class MenuPanel;

class BackButtonChooseLevel : public Component {
  public:
    MenuPanel* Panel = nullptr;

    void GoBack();

  protected:
    void OnFrame() override;
};

}  // namespace tarn
