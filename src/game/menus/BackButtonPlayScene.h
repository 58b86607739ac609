#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// The back key (Escape) on the play screen goes back to the level choice.
// GoBack does the same for an on-screen back button bound to it.
class BackButtonPlayScene : public Component {
  public:
    void GoBack();

  protected:
    void OnFrame() override;
};

}  // namespace tarn
