/*
 * Runs a clock back and forth between 0 and ScaleTime and turns its position into the x and y
 * scale.
 */
#include "core/animation/ScalePulseAnimation.h"

#include "core/animation/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"

namespace tarn {

void ScalePulseAnimation::OnFirstFrame() {
    _curScale = GetTransform().GetLocalScale();
    _curTime = _curScale.x / MaxValue * ScaleTime;
}

void ScalePulseAnimation::OnFrame() {
    _curTime += GetTime().DeltaTime() * _curDirection;
    // Pinning the clock before turning drops the overshoot: with ScaleTime 1, 1.03 becomes 1 and
    // the next frame heads down.
    if (_curTime > ScaleTime) {
        _curTime = ScaleTime;
        _curDirection = -_curDirection;
    }
    if (_curTime < 0.0f) {
        _curTime = 0.0f;
        _curDirection = -_curDirection;
    }
    if (Axis == ScaleAxis::XYAxis) {
        float s = tween::Lerp(MinValue, MaxValue, tween::Progress(_curTime, ScaleTime));
        _curScale = {s, s, _curScale.z};
        GetTransform().SetLocalScale(_curScale);
    }
}

}  // namespace tarn
