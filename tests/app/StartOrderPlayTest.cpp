// The play screen starts and plays the same whatever order the engine calls its components
// in, within each phase of a frame.
#include <algorithm>

#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

// The trace with the order inside each frame set aside: registration order, and so the order
// in which one query asks the objects, follows the engine's order; what happens in a frame
// must not.
std::vector<std::string> PerFrame(const Played& played) {
    std::vector<std::string> lines = played.Text();
    auto frameOf = [](const std::string& line) {
        return std::stoll(line.substr(0, line.find(' ')));
    };
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
        return frameOf(a) != frameOf(b) ? frameOf(a) < frameOf(b) : a < b;
    });
    return lines;
}

class StartOrderPlayTest : public PlayFixture {};

TEST_F(StartOrderPlayTest, EveryShuffledOrderGivesTheSameRun) {
    // Key, lock, coins, a trap and the door: every kind that starts by registering, listens
    // from its creation or its first frame, or asks a question when it starts.
    LevelSketch level({"##############", "#P.b.B.c.s.cD#", "##############"});
    const std::string replay = ReplayText(kFrame, {"1 press Right", "300 release Right"});

    Played reference = Play(level, Run(replay));
    ASSERT_EQ(reference.result.outcome, RunOutcome::Won);
    ASSERT_EQ(reference.result.coins, 2);
    const std::vector<std::string> expected = PerFrame(reference);

    int reordered = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        Run run(replay);
        run.shuffle = seed;
        Played shuffled = Play(level, run);
        EXPECT_EQ(shuffled.result.Line(), reference.result.Line()) << "seed " << seed;
        EXPECT_EQ(PerFrame(shuffled), expected) << "seed " << seed;
        reordered += shuffled.Text() != reference.Text() ? 1 : 0;
    }
    // The switch did change the order of the calls.
    EXPECT_GT(reordered, 0);
}

}  // namespace
}  // namespace tarn::test
