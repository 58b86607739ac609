/*
 * Holds one clock for the whole program, which BeginFrame steps once a frame, so reads between two
 * steps agree.
 */
#include "engine/services/Time.h"

namespace tarn {

namespace {
struct Clockwork {
    float delta = 0;
    float unscaledDelta = 0;
    double realTime = 0;
    double gameTime = 0;
    std::int64_t frames = 0;
    float scale = 1;
};
Clockwork& State() {
    static Clockwork state;
    return state;
}
}  // namespace

float Time::DeltaTime() {
    return State().delta;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDelta;
}
double Time::RealTimeSinceStartup() {
    return State().realTime;
}
double Time::TimeSinceStartup() {
    return State().gameTime;
}
std::int64_t Time::FrameCount() {
    return State().frames;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, which freezes game time while real time runs on.
    State().scale = scale < 0 ? 0 : scale;
}

void Time::BeginFrame(float unscaledDeltaTime) {
    Clockwork& s = State();
    s.unscaledDelta = unscaledDeltaTime;
    // The scale is applied here, so a change made during a frame shows from the next one: 0.02 s
    // at scale 0.5 adds 0.02 to realTime and 0.01 to gameTime.
    s.delta = unscaledDeltaTime * s.scale;
    s.realTime += unscaledDeltaTime;
    s.gameTime += s.delta;
    ++s.frames;
}

void Time::Reset() {
    State() = Clockwork{};
}

}  // namespace tarn
