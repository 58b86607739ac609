// Every shipped level is won by its recorded solution, played by the real program.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "levels/LevelRun.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

// The coins a level file places: the solution must take every one of them, once.
int CoinsInLevel(const std::string& levelJson) {
    const std::string entry = "\"prefabPath\":\"Prefab/Map/Coin\"";
    int count = 0;
    for (std::size_t at = levelJson.find(entry); at != std::string::npos;
         at = levelJson.find(entry, at + entry.size())) {
        ++count;
    }
    return count;
}

class LevelSolutionTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelSolutionTest, TheRecordedSolutionWinsWithEveryCoinTaken) {
    const std::string n = std::to_string(GetParam());
    const std::string level = ReadFile(TARN_ASSET_DIR "/Map/map" + n + ".json");
    ASSERT_FALSE(level.empty()) << "assets/Map/map" << n << ".json is missing";
    TempFolder data;  // the won level raises the progress; keep it out of the user's folder
    const CommandRun run =
        RunCommand(std::string(TARN_HEADLESS_BINARY) + " --level " + n + " --replay " +
                   TARN_SOURCE_DIR "/levels/solutions/map" + n + ".replay --data-dir " +
                   data.Path().string() + " --assets " TARN_ASSET_DIR " 2>/dev/null");

    EXPECT_EQ(run.exitCode, 0);
    std::smatch result;
    ASSERT_TRUE(
        std::regex_search(run.out, result, std::regex(R"(result: (\w+) frame=(\d+) coins=(\d+))")))
        << run.out;
    EXPECT_EQ(result[1], "won") << "level " << n << ": " << result[0];
    EXPECT_EQ(std::stoi(result[3]), CoinsInLevel(level)) << "level " << n << ": " << result[0];
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolutionTest, ::testing::Range(1, kLevelCount + 1),
                         LevelTestName);

}  // namespace
}  // namespace tarn::test
