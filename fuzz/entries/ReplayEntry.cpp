#include <optional>
#include <string>

#include "FuzzEntries.h"
#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "game/replay/Replay.h"

namespace tarn::fuzz {

namespace {

std::optional<Replay> Read(std::string_view text) {
    try {
        return Replay::Parse(text, "fuzz.replay");
    } catch (const ReplayFormatError& e) {
        Expect(std::string(e.what()).rfind("fuzz.replay: ", 0) == 0,
               "a replay error does not name its file: " + std::string(e.what()));
        return std::nullopt;
    }
}

}  // namespace

void ReplayEntry(std::string_view input) {
    std::optional<Replay> replay = Read(input);
    if (!replay) {
        return;
    }
    // The frame and time arithmetic a run of it does: its frame time (from the file, or the
    // command line's), and how many frames the run lasts.
    RunOptions options;
    const float frameTime = GameSetup::FrameTime(options, &*replay);
    Expect(RunLimits::FrameTimeFits(frameTime), "a replay's frame time is out of bounds");
    const std::int64_t length = GameSession::RunLength(options, &*replay, frameTime);
    Expect(length >= replay->LastFrame() && length <= RunLimits::MaxFrames + 2000,
           "a replay's run length is out of bounds: " + std::to_string(length));
    const std::string written = replay->Write();
    std::optional<Replay> again = Read(written);
    Expect(again.has_value(), "a written replay cannot be read back:\n" + written.substr(0, 300));
    Expect(*again == *replay, "a written replay reads back different:\n" + written.substr(0, 300));
    Expect(again->Write() == written, "writing a replay twice gives two texts");
}

}  // namespace tarn::fuzz
