#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

class RectTransform;

// Where a screen element slides in from. Not the movement Direction of the player: this one
// names the way the element travels on its way to its place. Files write it as the
// "Direction" field of MoveUIComponentOnShow.
enum class SlideDirection {
    FromLeftToRight = 0,
    FromRightToLeft = 1,
    FromTopToBottom = 2,
    FromBottomToTop = 3
};

// Slides a screen element into the place it was laid out at, every time it is shown: it
// starts its own width (or height) plus MoveDelta off that place, waits StartTimeDelta
// seconds and then travels there in MoveTime seconds.
class MoveUIComponentOnShow : public Component {
  public:
    float StartTimeDelta = 0.0f;
    SlideDirection Direction = SlideDirection::FromLeftToRight;
    float MoveTime = 0.0f;
    float MoveDelta = 100.0f;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

  private:
    Vector2 _startPos;
    Vector2 _endPos;
    float _curTimer = 0.0f;
    RectTransform* _layoutRect = nullptr;
};

}  // namespace tarn
