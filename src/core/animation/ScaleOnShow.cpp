/*
 * Restarts a real-time scale-up on each enable and writes the scale every frame until the blend
 * factor passes 1.
 */
#include "core/animation/ScaleOnShow.h"

#include <algorithm>

#include "core/animation/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"

namespace tarn {

void ScaleOnShow::OnEnable() {
    GetTransform().SetLocalScale({FromScale, FromScale, FromScale});
    _scaleTimer = 0.0f;
    _isStarted = true;
    _enableTime = GetTime().RealTimeSinceStartup();
}

void ScaleOnShow::OnFrame() {
    if (!_isStarted) {
        return;
    }
    float e = static_cast<float>(GetTime().RealTimeSinceStartup() - _enableTime) - StartScaleTime;
    _scaleTimer = e;
    // Progress is negative during the start delay, so the floor holds FromScale. With ScaleTime
    // 0.3, e = 0.15 gives k = 0.5.
    float k = std::max(tween::Progress(e, ScaleTime), 0.0f);
    if (k > 1.0f) {
        k = 1.0f;
        _isStarted = false;
    }
    float s = tween::Lerp(FromScale, ToScale, k);
    GetTransform().SetLocalScale({s, s, s});
}

}  // namespace tarn
