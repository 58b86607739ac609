#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/FocusFirst.h"
#include "engine/ui/PointerEvents.h"

namespace tarn {

class Button;
class RectTransform;
class Text;

// One button of the level choice: clickable once its level is open, and starts it. A level
// not yet open looks locked: its picture becomes `LockedSprite` (a padlock), its big number
// gives way to `LockedNumberLabel` (the number under the padlock), and a click on it is
// answered with a short shake and the click sound, so the player sees it is not open yet.
// Of the open levels, the highest (the one to play next) takes the keyboard's focus.
class ChooseLevelButton : public Component, public IPointerClickHandler, public IFocusPreference {
  public:
    int LevelId = 1;           // the level this button starts, 1 to 30
    std::string LockedSprite;  // picture of a locked level (empty: the button's own picture)
    Text* NumberLabel = nullptr;
    Text* LockedNumberLabel = nullptr;

    static constexpr float ShakeSeconds = 0.3f;
    static constexpr float ShakeWidth = 12.0f;  // the farthest the button moves aside

    // The button's click while it is locked (an open button clicks through the Button).
    void OnPointerClick(const PointerEventData& event) override;
    bool IsShaking() const { return _shakeLeft > 0.0f; }

    int FocusPriority() const override { return LevelId; }

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void OnClick();
    void ShowLocked(bool locked);

    Button* _button = nullptr;
    RectTransform* _rect = nullptr;
    Vector2 _restPosition;
    bool _locked = false;
    float _shakeLeft = 0.0f;
};

}  // namespace tarn
