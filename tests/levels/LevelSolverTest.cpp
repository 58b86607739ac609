// The level solver plans in tiles and plays its plans in the game itself (its control mode):
// solving a level again gives back the solution it ships with.
#include <gtest/gtest.h>

#include <string>

#include "levels/LevelRun.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

class LevelSolverTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelSolverTest, SolvingAgainGivesTheShippedSolution) {
    TempFolder out;
    const std::string name = "map" + std::to_string(GetParam()) + ".replay";
    CommandRun run =
        RunCommand(std::string(TARN_PYTHON3) + " " TARN_SOURCE_DIR "/tools/levels/solve.py " +
                   std::to_string(GetParam()) + " --quiet --game " + TARN_HEADLESS_BINARY +
                   " --out " + out.Path().string() + " 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(ReadFile(out.Path() / name), ReadFile(TARN_SOURCE_DIR "/levels/solutions/" + name));
}

// Walking and centring (1), rides on platforms (12), rotating blocks and a rotate button (18).
INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolverTest, ::testing::Values(1, 12, 18), LevelTestName);

}  // namespace
}  // namespace tarn::test
