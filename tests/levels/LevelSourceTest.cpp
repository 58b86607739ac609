// The level files the game reads are what the level compiler makes of the level sources.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "levels/LevelRun.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

const std::string kCompiler =
    std::string(TARN_PYTHON3) + " " TARN_SOURCE_DIR "/tools/levels/compile.py";

class LevelSourceTest : public ::testing::TestWithParam<int> {
  protected:
    // The compiler runs once, over every source, into a folder of its own.
    static void SetUpTestSuite() {
        _out = std::make_unique<TempFolder>();
        _run = std::make_unique<CommandRun>(
            RunCommand(kCompiler + " --out " + _out->Path().string() + " 2>&1"));
    }
    static void TearDownTestSuite() {
        _out.reset();
        _run.reset();
    }

    static std::unique_ptr<TempFolder> _out;
    static std::unique_ptr<CommandRun> _run;
};

std::unique_ptr<TempFolder> LevelSourceTest::_out;
std::unique_ptr<CommandRun> LevelSourceTest::_run;

TEST_P(LevelSourceTest, TheShippedLevelFileIsTheCompiledSource) {
    ASSERT_EQ(_run->exitCode, 0) << _run->out;
    const std::string name = "map" + std::to_string(GetParam()) + ".json";
    const std::string compiled = ReadFile((_out->Path() / name).string());
    const std::string shipped = ReadFile(TARN_ASSET_DIR "/Map/" + name);
    ASSERT_FALSE(compiled.empty()) << "levels/src has no source for " << name;
    EXPECT_TRUE(compiled == shipped)
        << "assets/Map/" << name << " differs from its source levels/src/map" << GetParam()
        << ".txt; run python3 tools/levels/compile.py";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSourceTest, ::testing::Range(1, kLevelCount + 1),
                         LevelTestName);

// The level table of docs/LEVELS.md is the one the level sources and their solutions make now,
// timed by the game, and every level has a title of its own.
TEST(LevelTable, TheDocumentedTableIsTheOneTheLevelsMake) {
    const CommandRun run = RunCommand(
        std::string(TARN_PYTHON3) + " " TARN_SOURCE_DIR "/tools/levels/report.py --check --game " +
        TARN_HEADLESS_BINARY + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

struct BadSource {
    const char* name;
    std::string grid;
    std::string place;    // where the message points
    std::string problem;  // what it says
};

void PrintTo(const BadSource& source, std::ostream* out) {
    *out << source.name;
}

class BadLevelSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadLevelSourceTest, IsRefusedWithItsFileAndPlace) {
    TempFolder src;
    TempFolder out;
    std::ofstream(src.Path() / "map1.txt") << "title: Broken\n\nmap:\n" << GetParam().grid;
    const CommandRun run = RunCommand(kCompiler + " --src " + src.Path().string() + " --out " +
                                      out.Path().string() + " 1 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("map1.txt" + GetParam().place), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(GetParam().problem), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "map1.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelSourceTest,
    ::testing::Values(
        BadSource{"UnknownTile", "#####\n#@$D#\n#.?.#\n#####\n", ":6:3", "unknown tile"},
        BadSource{"OpenToTheOutside", "#####\n#@$D.\n#####\n", ":5:5", "open to the outside"},
        BadSource{"BlockWithoutLegend", "#####\n#@1$D#\n######\n", ":5:3", "no legend line"},
        BadSource{"NoDoor", "####\n#@$#\n####\n", "", "exactly one door"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn::test
