#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace tarn {

void ScrollMotion::TrackDrag(Vector2 delta, float dt) {
    if (dt <= 0.0f) {
        return;
    }
    // Smooth over about a tenth of a second so one jerky frame does not decide the glide.
    Vector2 measured = delta / dt;
    float k = std::min(dt * 10.0f, 1.0f);
    velocity = velocity + (measured - velocity) * k;
}

Vector2 ScrollMotion::Glide(float dt) {
    if (dt <= 0.0f || !IsGliding()) {
        return {};
    }
    Vector2 step = velocity * dt;
    velocity = velocity * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::abs(velocity.x) < stopSpeed) {
        velocity.x = 0.0f;
    }
    if (std::abs(velocity.y) < stopSpeed) {
        velocity.y = 0.0f;
    }
    return step;
}

}  // namespace tarn
