// The game's start-up must not depend on the order the engine calls components in: every
// recorded solution plays the same with creation and first frames shuffled.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/level/LevelFile.h"
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

struct Solution {
    std::string name;
    std::filesystem::path level;
    std::filesystem::path replay;
};

// Every shipped level with a recorded solution (levels/solutions/mapN.replay beside
// assets/Map/mapN.json), and the corridor of the test fixtures.
std::vector<Solution> Solutions() {
    std::vector<Solution> found = {{"corridor",
                                    TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json",
                                    TARN_SOURCE_DIR "/tests/fixtures/play/corridor-win.replay"}};
    for (int n = 1; n <= 30; ++n) {
        const std::string name = "map" + std::to_string(n);
        const std::filesystem::path level = TARN_ASSET_DIR "/Map/" + name + ".json";
        const std::filesystem::path replay =
            TARN_SOURCE_DIR "/levels/solutions/" + name + ".replay";
        if (std::filesystem::exists(level) && std::filesystem::exists(replay)) {
            found.push_back({name, level, replay});
        }
    }
    return found;
}

void PrintTo(const Solution& solution, std::ostream* out) {
    *out << solution.name;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The trace's lines per frame, each frame's sorted.
std::map<std::int64_t, std::vector<std::string>> ByFrame(const Played& played) {
    std::map<std::int64_t, std::vector<std::string>> frames;
    for (const TraceLine& line : played.trace) {
        frames[line.frame].push_back(line.kind + " " + line.name + " " + line.payload);
    }
    for (auto& [frame, lines] : frames) {
        std::sort(lines.begin(), lines.end());
    }
    return frames;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n    " + line;
    }
    return out;
}

class ShuffledStartUp : public PlayFixture, public ::testing::WithParamInterface<Solution> {};

TEST_P(ShuffledStartUp, GivesTheSameResultAndTraceForTwentySeeds) {
    const Solution& solution = GetParam();
    const MapInformation level = LevelFile::Parse(ReadAll(solution.level), solution.level.string());
    const std::string replay = ReadAll(solution.replay);

    const Played reference = Play(level, Run(replay));
    ASSERT_EQ(reference.result.outcome, RunOutcome::Won) << reference.result.Line();
    const auto referenceTrace = ByFrame(reference);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("shuffle seed " + std::to_string(seed));
        Run shuffled(replay);
        // Creation in a shuffled order, then first frames in another; every frame keeps the
        // play screen's order (tickers, level, player), which its frames are built on.
        shuffled.shuffle = seed;
        shuffled.setUp = [seed](GameSession& session) {
            session.GetEngine().SetShuffle(true, seed * 7919, false);
        };
        const Played played = Play(level, shuffled);
        EXPECT_EQ(played.result.Line(), reference.result.Line());
        // Within a frame the engine fixes no order (map objects register in the order their
        // first frames run), so each frame's lines are compared as a set: the same events and
        // questions, with the same payloads, in the same frames.
        const auto trace = ByFrame(played);
        for (const auto& [frame, lines] : referenceTrace) {
            auto found = trace.find(frame);
            if (found == trace.end() || found->second != lines) {
                ADD_FAILURE() << "frame " << frame << " differs:\n  in order: " << Joined(lines)
                              << "\n  shuffled: "
                              << (found == trace.end() ? "(nothing)" : Joined(found->second));
                break;
            }
        }
        EXPECT_EQ(trace.size(), referenceTrace.size()) << "frames with bus traffic";
    }
}

INSTANTIATE_TEST_SUITE_P(Solutions, ShuffledStartUp, ::testing::ValuesIn(Solutions()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarn::test
