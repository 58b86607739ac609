// The shipped level files and solutions are written by the game's own writers: reading one and
// writing it again gives back the same bytes, so every number in them keeps its text.
#include <gtest/gtest.h>

#include <string>

#include "game/level/LevelFile.h"
#include "game/replay/Replay.h"
#include "levels/LevelRun.h"

namespace tarn::test {
namespace {

class ShippedTextTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedTextTest, LevelAndSolutionReadAndWriteBackUnchanged) {
    const std::string n = std::to_string(GetParam());
    const std::string level = ReadFile(TARN_ASSET_DIR "/Map/map" + n + ".json");
    ASSERT_FALSE(level.empty());
    EXPECT_TRUE(LevelFile::Write(LevelFile::Parse(level)) == level) << "map" << n << ".json";

    const std::string solution = ReadFile(TARN_SOURCE_DIR "/levels/solutions/map" + n + ".replay");
    ASSERT_FALSE(solution.empty());
    EXPECT_EQ(Replay::Parse(solution).Write(), solution);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTextTest, ::testing::Range(1, kLevelCount + 1),
                         LevelTestName);

}  // namespace
}  // namespace tarn::test
