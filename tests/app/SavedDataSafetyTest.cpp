// What the real program writes, when the data folder or the files it names are hostile: links
// planted where it writes, many copies saving at once, disks that refuse the bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/LogFile.h"
#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

const std::string kSolutions = TARN_SOURCE_DIR "/levels/solutions/";

std::string Game(const std::filesystem::path& data) {
    return std::string(TARN_GAME_BINARY) + " --headless --assets " TARN_ASSET_DIR " --data-dir " +
           data.string();
}

std::string WinLevel(int level) {
    return " --level " + std::to_string(level) + " --replay " + kSolutions + "map" +
           std::to_string(level) + ".replay";
}

// The levels that have a best time in the records file.
std::set<int> RecordedLevels(const std::filesystem::path& file) {
    std::set<int> levels;
    const nlohmann::json records = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (records.is_object() && records.contains("bestFrames")) {
        for (const auto& entry : records["bestFrames"]["data"]) {
            levels.insert(std::stoi(entry["key"].get<std::string>()));
        }
    }
    return levels;
}

struct PlantedLink {
    const char* name;
    std::string link;  // in the data folder, pointing at a file outside it
    std::string args;  // besides a win of level 1; "@" stands for the link's path
    int exitCode;
    bool replaced;  // the run leaves a file of its own at the link's name
};

class PlantedLinkTest : public ::testing::TestWithParam<PlantedLink> {};

TEST_P(PlantedLinkTest, IsNeverWrittenThrough) {
    const PlantedLink& c = GetParam();
    TempFolder data;
    TempFolder elsewhere;
    const auto outside = elsewhere.Path() / "precious.txt";
    { std::ofstream(outside) << "keep me"; }
    const auto link = data.Path() / c.link;
    std::filesystem::create_symlink(outside, link);
    std::string args = c.args;
    if (auto at = args.find('@'); at != std::string::npos) {
        args.replace(at, 1, link.string());
    }

    const CommandRun run = RunCommand(Game(data.Path()) + WinLevel(1) + args + " 2>&1");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
    EXPECT_EQ(ReadFile(outside), "keep me");
    EXPECT_EQ(std::filesystem::is_symlink(link), !c.replaced);
    if (c.exitCode == 0) {
        // The win is saved in the data folder's own files all the same.
        EXPECT_EQ(RecordedLevels(data.Path() / "level_records.json"), std::set<int>{1});
        EXPECT_NE(ReadFile(data.Path() / "prefs.json").find("\"last_completed_level\": 2"),
                  std::string::npos);
    } else {
        EXPECT_NE(run.out.find(link.string()), std::string::npos) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Program, PlantedLinkTest,
    ::testing::Values(
        // Links at the temporary names older versions wrote through are only removed.
        PlantedLink{"PreferencesTemporary", "prefs.json.tmp", "", 0, true},
        PlantedLink{"RecordsTemporary", "level_records.json.tmp", "", 0, true},
        PlantedLink{"Recording", "run.replay", " --record @", 0, true},
        PlantedLink{"Trace", "trace.jsonl", " --trace @", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts what a run needs where another user can read it: the checkout may sit in a folder that
// only its owner can enter. A hard link where the file system allows one, a copy otherwise.
std::filesystem::path Stage(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code linkError;
    std::filesystem::create_hard_link(from, to, linkError);
    if (linkError) {
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    }
    return to;
}

// A win in a data folder that cannot be written is not reported as a plain success.
TEST(SavedDataSafety, AWinInAReadOnlyFolderSaysItWasNotSaved) {
    TempFolder temp;
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    const auto data = temp.Path() / "data";
    std::filesystem::create_directory(data);
    { std::ofstream(data / "prefs.json") << R"({"int": {"last_completed_level": 1}})"; }
    std::filesystem::permissions(data, std::filesystem::perms(0555));
    std::string command = Game(data) + WinLevel(1);
    // The superuser writes into any folder: the game then runs as nobody, from copies of the
    // program, the assets and the replay that nobody can read.
    if (::geteuid() == 0) {
        const auto game = Stage(TARN_GAME_BINARY, temp.Path() / "tarnhollow");
        const auto assets = temp.Path() / "assets";
        std::filesystem::copy(TARN_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
        const auto replay = Stage(kSolutions + "map1.replay", temp.Path() / "map1.replay");
        const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        if (RunCommand(nobody + "test -x " + game.string() + " 2>&1").exitCode != 0) {
            GTEST_SKIP() << "the user nobody cannot reach " << temp.Path();
        }
        command = nobody + game.string() + " --headless --assets " + assets.string() +
                  " --data-dir " + data.string() + " --level 1 --replay " + replay.string();
    }
    const CommandRun run = RunCommand(command + " 2>&1");
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE(run.out.find("result: won frame="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" unsaved\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[error] The win could not be saved"), std::string::npos) << run.out;
    EXPECT_EQ(ReadFile(data / "prefs.json"), R"({"int": {"last_completed_level": 1}})");
    std::filesystem::permissions(data, std::filesystem::perms(0755));
}

TEST(SavedDataSafety, TheLogIsNotOpenedThroughALink) {
    TempFolder data;
    const auto outside = data.Path() / "precious.txt";
    { std::ofstream(outside) << "keep me"; }
    std::filesystem::create_symlink(outside, data.Path() / "tarnhollow.log");
    LogCapture quiet;
    LogFile log(data.Path() / "tarnhollow.log");
    EXPECT_FALSE(log.IsOpen());
    Log::Error("a line that must not reach the linked file");
    EXPECT_EQ(ReadFile(outside), "keep me");
}

// Thirty copies of the game started at once, each winning another level, as often as it takes
// for their saves to meet: every copy's record and the highest progress are kept, and no copy
// reports a failed save.
TEST(SavedDataSafety, ThirtyCopiesAtOnceLoseNoRecord) {
    constexpr int kCopies = 30;
    constexpr int kRounds = 20;
    std::set<int> all;
    for (int level = 1; level <= kCopies; ++level) {
        all.insert(level);
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder data;
        std::string script;
        for (int level = 1; level <= kCopies; ++level) {
            const std::string out = (data.Path() / ("run" + std::to_string(level))).string();
            script +=
                Game(data.Path()) + WinLevel(level) + " >" + out + ".out 2>" + out + ".err &\n";
        }
        script += "wait\n";
        const auto scriptFile = data.Path() / "all.sh";
        { std::ofstream(scriptFile) << script; }
        ASSERT_EQ(RunCommand("sh " + scriptFile.string()).exitCode, 0);

        for (int level = 1; level <= kCopies; ++level) {
            const std::string out = (data.Path() / ("run" + std::to_string(level))).string();
            EXPECT_EQ(ReadFile(out + ".out").rfind("result: won", 0), 0u) << level;
            const std::string errors = ReadFile(out + ".err");
            EXPECT_EQ(errors.find("[error]"), std::string::npos) << level << ": " << errors;
        }
        EXPECT_EQ(RecordedLevels(data.Path() / "level_records.json"), all);
        EXPECT_NE(ReadFile(data.Path() / "prefs.json").find("\"last_completed_level\": 31"),
                  std::string::npos)
            << ReadFile(data.Path() / "prefs.json");
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

}  // namespace
}  // namespace tarn::test
