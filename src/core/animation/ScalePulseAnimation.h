#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

// The axes ScalePulseAnimation pulses.
enum class ScaleAxis { XYAxis = 0 };

// Breathes its object's x and y scale between MinValue and MaxValue, one sweep every
// ScaleTime seconds, back and forth for ever. It picks up the sweep where the object's
// starting scale lies.
class ScalePulseAnimation : public Component {
  public:
    ScaleAxis Axis = ScaleAxis::XYAxis;
    float MinValue = 0.5f;
    float MaxValue = 1.5f;
    float ScaleTime = 1.0f;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    float _curTime = 0.0f;
    Vector3 _curScale;
    float _curDirection = 1.0f;
};

}  // namespace tarn
