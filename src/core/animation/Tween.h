#pragma once

#include <algorithm>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace tarn::tween {

// The small interpolation vocabulary the animations share. Every blend factor is clamped to
// [0, 1] first, so an animation that overruns its time holds its final value.
inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// elapsed / duration, where a duration of zero (or less) means "already over" once any time
// has passed and "not begun" before.
inline float Progress(float elapsed, float duration) {
    if (duration > 0.0f) {
        return elapsed / duration;
    }
    return elapsed > 0.0f ? 2.0f : 0.0f;
}

}  // namespace tarn::tween
