/*
 * Advances the frame clock, accumulating real time and scaled game time side by side.
 */
#include "engine/services/Time.h"

namespace tarn {

void Time::BeginFrame(float unscaledDeltaTime) {
    _unscaledDelta = unscaledDeltaTime;
    _delta = unscaledDeltaTime * _scale;
    _realTime += unscaledDeltaTime;
    _gameTime += _delta;
    ++_frames;
}

}  // namespace tarn
