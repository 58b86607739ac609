#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/Errors.h"

namespace tarn {

// What a run can be: frames of 1/1000 s to 1 s, and up to a thousand million of them. Wider
// values would only overflow the game's frame and time arithmetic; the command line and
// replay files refuse them.
struct RunLimits {
    static constexpr float MinFrameTime = 0.001f;
    static constexpr float MaxFrameTime = 1.0f;
    static constexpr std::int64_t MaxFrames = 1'000'000'000;

    static bool FrameTimeFits(float seconds) {
        return seconds >= MinFrameTime && seconds <= MaxFrameTime;
    }
};

// Drop: a file dropped on the window; the step's control is the file's path.
enum class ReplayAction { Press, Release, Click, Drop };

const char* ToString(ReplayAction action);

// One thing the player did with an on-screen control, in a given frame (frames count from 1,
// the first frame of the screen).
struct ReplayStep {
    std::int64_t frame = 0;
    ReplayAction action = ReplayAction::Press;
    std::string
        control;  // a control name (Up, Down, Left, Right, MapView, Pause) or an object path

    bool operator==(const ReplayStep&) const = default;
};

// The input of one run of a level, with the frame time and seed it was played with, so that
// playing it back gives the same run. The text form (see docs/REPLAY.md):
//
//   tarnhollow-replay 1
//   frame-time 0.016666668
//   seed 7
//   12 press Right
//   40 release Right
//   55 click MapView
//   90 drop /home/me/levels/castle.json
class Replay {
  public:
    static constexpr int FormatVersion = 1;

    float frameTime = 1.0f / 60.0f;
    std::uint64_t seed = 0;
    std::vector<ReplayStep> steps;  // in frame order

    // `source` names the file in error messages.
    static Replay Parse(std::string_view text, std::string_view source = "replay");
    static Replay Load(const std::string& file);
    std::string Write() const;
    void Save(const std::string& file) const;

    // The frame of the last step, 0 for a replay without steps.
    std::int64_t LastFrame() const { return steps.empty() ? 0 : steps.back().frame; }

    bool operator==(const Replay&) const = default;
};

}  // namespace tarn
