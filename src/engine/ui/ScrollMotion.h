#pragma once

#include "engine/base/Vector2.h"

namespace tarn {

// The glide of a scroll area's content after the finger lets go. While the content is
// dragged, the speed is estimated from frame to frame; once released the content keeps
// moving at that speed, which falls off by `decelerationRate` (the fraction of the speed kept
// after one second) until it is too slow to see.
struct ScrollMotion {
    Vector2 velocity;                 // layout units per second
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    float stopSpeed = 1.0f;           // below this the glide ends

    // A frame of dragging that moved the content by `delta` in `dt` seconds.
    void TrackDrag(Vector2 delta, float dt);
    // A frame of gliding: the distance to move now. The speed decays as it goes.
    Vector2 Glide(float dt);
    bool IsGliding() const { return velocity.x != 0.0f || velocity.y != 0.0f; }
    void Stop() { velocity = {}; }
};

}  // namespace tarn
