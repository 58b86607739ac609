#pragma once

#include <cstdint>

namespace tarn {

// The frame clock, advanced by the engine at the start of every frame. In headless runs the
// frame time is fixed, so a run is the same every time.
class Time {
  public:
    // Game seconds of the current frame: the frame's duration times the time scale.
    static float DeltaTime();
    // Real seconds of the current frame, whatever the time scale.
    static float UnscaledDeltaTime();
    // Seconds since the engine started, by the sum of unscaled frame times.
    static double RealTimeSinceStartup();
    // Game seconds since the engine started.
    static double TimeSinceStartup();
    // Frames begun so far; 1 during the first frame.
    static std::int64_t FrameCount();

    static void SetTimeScale(float scale);

    // Called by the engine.
    static void BeginFrame(float unscaledDeltaTime);
    static void Reset();
};

}  // namespace tarn
