#pragma once

#include <cstdint>

namespace tarn {

// An engine's frame clock, advanced by the engine at the start of every frame. In headless runs
// the frame time is fixed, so a run is the same every time. Components read their engine's
// through Component::GetTime().
class Time {
  public:
    // Game seconds of the current frame: the frame's duration times the time scale.
    float DeltaTime() const { return _delta; }
    // Real seconds of the current frame, whatever the time scale.
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    // Seconds since the engine started, by the sum of unscaled frame times.
    double RealTimeSinceStartup() const { return _realTime; }
    // Game seconds since the engine started.
    double TimeSinceStartup() const { return _gameTime; }
    // Frames begun so far; 1 during the first frame.
    std::int64_t FrameCount() const { return _frames; }

    void SetTimeScale(float scale) { _scale = scale < 0 ? 0 : scale; }

    // Called by the engine.
    void BeginFrame(float unscaledDeltaTime);
    void Reset() { *this = Time{}; }

  private:
    float _delta = 0;
    float _unscaledDelta = 0;
    double _realTime = 0;
    double _gameTime = 0;
    std::int64_t _frames = 0;
    float _scale = 1;
};

}  // namespace tarn
