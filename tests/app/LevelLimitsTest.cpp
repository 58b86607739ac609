// Level files that would hold the game for ever or fill the disk with log: refused at once,
// on the path the player uses to open them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

std::string Entries(std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        list += i == 0 ? "{}" : ",{}";
    }
    return R"({"mapCenter":{"x":0,"y":0},"size":{"x":3,"y":3},"_mapObjectInformations":[)" + list +
           "]}";
}

struct BadLevel {
    const char* name;
    std::string message;  // in what the game says
};

class LevelLimitsTest : public ::testing::TestWithParam<BadLevel> {
  protected:
    // The run's standard error; the level must not be played.
    std::string Play(const std::string& level) {
        const CommandRun run =
            RunCommand(std::string(TARN_GAME_BINARY) + " --headless --assets " TARN_ASSET_DIR +
                       " --data-dir " + temp.Path().string() + " --level-file '" + level +
                       "' --frames 5 2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 1) << run.out;
        return run.out;
    }
    TempFolder temp;
};

TEST_P(LevelLimitsTest, IsRefusedWithAClearMessage) {
    std::string level = temp.Path() / "level.json";
    const std::string name = GetParam().name;
    if (name == "Device") {
        level = "/dev/zero";
    } else if (name == "Pipe") {
        ASSERT_EQ(::mkfifo(level.c_str(), 0600), 0);
    } else if (name == "Folder") {
        std::filesystem::create_directory(level);
    } else if (name == "Oversized") {
        // A level followed by NUL bytes up to 17 MiB: sparse, so it costs no disk.
        std::ofstream(level) << Entries(1);
        std::filesystem::resize_file(level, 17u << 20);
    } else if (name == "TooManyEntries") {
        std::ofstream(level) << Entries(100'001);
    }
    const std::string said = Play(level);
    EXPECT_NE(said.find(GetParam().message), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Program, LevelLimitsTest,
                         ::testing::Values(BadLevel{"Device", "it is not a regular file"},
                                           BadLevel{"Pipe", "it is not a regular file"},
                                           BadLevel{"Folder", "Is a directory"},
                                           BadLevel{"Oversized", "larger than 16 MiB"},
                                           BadLevel{"TooManyEntries",
                                                    "100001 entries, more than the 100000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Thousands of entries with the same fault: the first is reported, the rest counted once.
TEST(LevelLimits, ARepeatedFaultIsLoggedOnceWithItsCount) {
    TempFolder temp;
    const auto level = temp.Path() / "level.json";
    std::ofstream(level) << Entries(5000);
    const CommandRun run = RunCommand(
        std::string(TARN_GAME_BINARY) + " --headless --assets " TARN_ASSET_DIR + " --data-dir " +
        temp.Path().string() + " --level-file " + level.string() + " --frames 5 2>&1 >/dev/null");
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = run.out.find("[error]", at)) != std::string::npos; ++at) {
        ++lines;
    }
    EXPECT_LE(lines, 4u) << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find("4999 more entries left out because their templates cannot be built"),
              std::string::npos)
        << run.out.substr(0, 2000);
}

// A file name with control characters in it is printed escaped: it cannot colour the
// terminal or start a line of its own.
TEST(LevelLimits, AControlCharacterInAPathIsPrintedEscaped) {
    TempFolder temp;
    const std::string name = "bad\x1b[31mname\nline";
    const CommandRun run =
        RunCommand(std::string(TARN_GAME_BINARY) + " --headless --assets " TARN_ASSET_DIR +
                   " --data-dir " + temp.Path().string() + " --level-file '" +
                   (temp.Path() / name).string() + "' --frames 5 2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("bad\\x1b[31mname\\nline"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tarn::test
