#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The back key (Escape) on the level choice goes to the main menu.
// GoBack does the same for an on-screen back button bound to it.
class BackButtonChooseLevel : public Component {
  public:
    void GoBack();

  protected:
    void OnFrame() override;
};

}  // namespace tarn
