#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Button;

// One button of the level choice: clickable once its level is open, and starts it.
class ChooseLevelButton : public Component {
  public:
    int LevelId = 1;  // the level this button starts, 1 to 30

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();

    Button* _button = nullptr;
};

}  // namespace tarn
