#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/FocusNavigator.h"

namespace tarn {

class Button;
class Text;

// One button of the level choice: clickable once its level is open, and starts it. A level
// not yet open looks locked: its picture becomes `LockedSprite` and its number is hidden.
// Of the open levels, the highest (the one to play next) takes the keyboard's focus.
class ChooseLevelButton : public Component, public IFocusPreference {
  public:
    int LevelId = 1;           // the level this button starts, 1 to 30
    std::string LockedSprite;  // picture of a locked level (empty: the button's own picture)
    Text* NumberLabel = nullptr;

    int FocusPriority() const override { return LevelId; }

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
    void ShowLocked();

    Button* _button = nullptr;
};

}  // namespace tarn
