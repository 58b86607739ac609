/*
 * Checks the table that gives level numbers 1 to 30 a resource path and a display name, and the
 * current level, which takes its path and name from that table. The current level is reached
 * through static calls, so its state outlives a single test. A number outside the table throws
 * std::out_of_range from both.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/level/CurrentGameState.h"
#include "game/level/LevelIdToPath.h"

namespace tarn {
namespace {

TEST(LevelIdToPath, NumbersLevelsOneToThirtyWithPathAndName) {
    const auto& levels = LevelIdToPath::LevelToPath();
    ASSERT_EQ(levels.size(), 30u);
    EXPECT_EQ(levels.begin()->first, 1);
    EXPECT_EQ(levels.rbegin()->first, LevelIdToPath::MaxLevel);
    EXPECT_EQ(LevelIdToPath::MaxLevel, 30);

    struct Case {
        int level;
        const char* path;
        const char* name;
    };
    // Levels 9 and 10 sit on either side of the step to two digits: the number is not padded with
    // zeros.
    for (const Case& c : {Case{1, "Map/map1", "Level 1"}, Case{9, "Map/map9", "Level 9"},
                          Case{10, "Map/map10", "Level 10"}, Case{30, "Map/map30", "Level 30"}}) {
        const LevelDTO& level = levels.at(c.level);
        EXPECT_EQ(level.path, c.path);
        EXPECT_EQ(level.levelName, c.name);
    }
    EXPECT_THROW(LevelIdToPath::Get(0), std::out_of_range);
    EXPECT_THROW(LevelIdToPath::Get(31), std::out_of_range);
}

class CurrentGameStateTest : public ::testing::Test {
  protected:
    // Resetting before and after keeps a level chosen by one test from reaching the next.
    void SetUp() override { CurrentGameState::Reset(); }
    void TearDown() override { CurrentGameState::Reset(); }

    static void ExpectLevel(int id, const std::string& path, const std::string& name) {
        EXPECT_EQ(CurrentGameState::CurrentLevelId(), id);
        EXPECT_EQ(CurrentGameState::CurrentLevelPath(), path);
        EXPECT_EQ(CurrentGameState::CurrentLevelName(), name);
    }
};

TEST_F(CurrentGameStateTest, StartsOnLevel22) {
    ExpectLevel(22, "Map/map22", "Level 22");
}

TEST_F(CurrentGameStateTest, SettingALevelTakesPathAndNameFromTheCatalogue) {
    CurrentGameState::SetCurrentLevelId(7);
    ExpectLevel(7, "Map/map7", "Level 7");
    CurrentGameState::SetCurrentLevelId(30);
    ExpectLevel(30, "Map/map30", "Level 30");
    CurrentGameState::SetCurrentLevelId(30);
    ExpectLevel(30, "Map/map30", "Level 30");
}

TEST_F(CurrentGameStateTest, ALevelOutsideTheCatalogueChangesNothing) {
    // Level 7 differs from the starting level 22, so a rejected call that fell back to the start
    // would show up too.
    CurrentGameState::SetCurrentLevelId(7);
    for (int bad : {0, 31, -1}) {
        EXPECT_THROW(CurrentGameState::SetCurrentLevelId(bad), std::out_of_range) << bad;
        ExpectLevel(7, "Map/map7", "Level 7");
    }
}

}  // namespace
}  // namespace tarn
