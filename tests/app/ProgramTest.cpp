// The real program, run as the player's shell would run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/replay/Replay.h"
#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

// The trailing slash is needed: file names are appended straight to this string.
const std::string kFixtures = TARN_SOURCE_DIR "/tests/fixtures/play/";

// The game run with these arguments, its messages left out.
CommandRun RunGame(const std::string& args) {
    // Dropping stderr leaves only standard output in the captured text, so tests can compare the
    // result line exactly. The arguments are joined in unquoted, and the shell splits them at
    // spaces.
    return RunCommand(std::string(TARN_GAME_BINARY) + " " + args + " 2>/dev/null");
}

class ProgramTest : public ::testing::Test {
  protected:
    std::string Common() const {
        // The asset macro must stay a string literal, because it is joined to the literal before
        // it at compile time.
        return "--headless --data-dir " + temp.Path().string() + " --assets " TARN_ASSET_DIR;
    }
    // GoogleTest builds a new fixture object for each test, so one test's traces and recordings
    // are not seen by the next.
    TempFolder temp;
};

TEST_F(ProgramTest, TheCorridorReplayWinsAndIsTracedAndRecorded) {
    const auto trace = temp.Path() / "trace.jsonl";
    const auto record = temp.Path() / "again.replay";
    CommandRun run = RunGame(Common() + " --level-file " + kFixtures + "corridor.json" +
                             " --replay " + kFixtures + "corridor-win.replay --trace " +
                             trace.string() + " --record " + record.string());

    EXPECT_EQ(run.exitCode, 0);
    // The whole output is compared, so an extra line on standard output fails too. Frame 73 is
    // also the frame the trace must give for the win below.
    EXPECT_EQ(run.out, "result: won frame=73 coins=1\n");

    // The trace holds the win, one JSON line per bus entry.
    const std::string traced = ReadFile(trace);
    EXPECT_NE(traced.find(R"({"frame":73,"kind":"event","name":"GoToWinState","payload":"none"})"),
              std::string::npos);
    // Recording the replayed run gives the replay back: the same controls in the same frames.
    Replay played = Replay::Load(kFixtures + "corridor-win.replay");
    Replay recorded = Replay::Load(record.string());
    // The parsed steps are compared, not the file text, so a different layout alone does not fail.
    EXPECT_EQ(recorded.steps, played.steps);
    // This is exact equality, so the recorder has to write the frame time with enough digits to
    // read back as the same value.
    EXPECT_EQ(recorded.frameTime, played.frameTime);
}

TEST_F(ProgramTest, ARunWithoutInputStillPlaysAndEndsOnItsFrameCount) {
    // Thirty frames without input end with the level still in play, and that counts as a normal
    // exit, code 0.
    CommandRun run =
        RunGame(Common() + " --level-file " + kFixtures + "corridor.json" + " --frames 30");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "result: playing frame=30 coins=0\n");
}

// The program without a window plays the game's own headless run: the same result and, bus
// entry for bus entry, the same trace.
TEST_F(ProgramTest, TheHeadlessProgramPlaysTheRunTheGamePlaysHeadless) {
    // Ends in "--trace " so that each program can add its own file; the rest of the arguments are
    // the same for both.
    const std::string run = " --data-dir " + temp.Path().string() + " --assets " TARN_ASSET_DIR +
                            " --level-file " + kFixtures + "corridor.json --replay " + kFixtures +
                            "corridor-win.replay --trace ";
    const auto gameTrace = temp.Path() / "game.jsonl";
    const auto headlessTrace = temp.Path() / "headless.jsonl";

    const CommandRun game = RunGame("--headless" + run + gameTrace.string());
    const CommandRun headless = RunCommand(std::string(TARN_HEADLESS_BINARY) + run +
                                           headlessTrace.string() + " 2>/dev/null");

    EXPECT_EQ(game.exitCode, 0);
    EXPECT_EQ(headless.exitCode, 0);
    EXPECT_EQ(headless.out, "result: won frame=73 coins=1\n");
    EXPECT_EQ(headless.out, game.out);
    // Two empty traces would compare equal, so the comparison below means something only once this
    // holds.
    EXPECT_FALSE(ReadFile(headlessTrace).empty());
    EXPECT_EQ(ReadFile(headlessTrace), ReadFile(gameTrace));
}

TEST_F(ProgramTest, TheHeadlessProgramRefusesTheWindowsOptionsAndPlaysNothing) {
    const auto shot = temp.Path() / "shot.png";
    // The window size is given both with a space and with "=", since both spellings must be
    // refused.
    const std::vector<std::string> options = {"--window 640x400", "--fullscreen",
                                              "--window=640x400", "--screenshot " + shot.string(),
                                              "--screenshot-frame 5"};
    for (const std::string& option : options) {
        // Common() passes --headless here too, yet the message must name the window option. Stderr
        // is merged in so that the message can be read.
        const CommandRun run =
            RunCommand(std::string(TARN_HEADLESS_BINARY) + " " + Common() + " --level-file " +
                       kFixtures + "corridor.json --frames 5 " + option + " 2>&1");
        EXPECT_EQ(run.exitCode, 2) << option;
        // "--window=640x400" is cut to "--window"; "--fullscreen" has neither separator, so the
        // search gives npos and substr keeps it whole.
        const std::string name = option.substr(0, option.find_first_of(" ="));
        EXPECT_EQ(run.out.rfind("tarnhollow-headless: " + name + " needs a window", 0), 0u)
            << run.out;
        EXPECT_EQ(run.out.find("result:"), std::string::npos) << option;
    }
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// What makes it start quickly: no window system, picture, font or sound library is loaded.
TEST_F(ProgramTest, TheHeadlessProgramLinksNoWindowSystem) {
    const CommandRun headless = RunCommand("ldd " + std::string(TARN_HEADLESS_BINARY));
    const CommandRun game = RunCommand("ldd " + std::string(TARN_GAME_BINARY));
    // Output from a failed ldd would not mention SDL either, and the last check would pass without
    // having looked at anything.
    ASSERT_EQ(headless.exitCode, 0);
    // The same question of the game shows the check would see them.
    EXPECT_NE(game.out.find("libSDL2"), std::string::npos) << game.out;
    EXPECT_EQ(headless.out.find("SDL"), std::string::npos) << headless.out;
}

// The project's version, as CMakeLists.txt gives it ("project(Tarnhollow VERSION 0.1.0 ...").
std::string ProjectVersion() {
    const std::string cmake = ReadFile(TARN_SOURCE_DIR "/CMakeLists.txt");
    const std::string mark = "project(Tarnhollow VERSION ";
    const std::size_t at = cmake.find(mark);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t from = at + mark.size();
    // The version ends at the first space or bracket: "VERSION 0.1.0 LANGUAGES" gives "0.1.0". If
    // neither follows, substr stops at the end of the text.
    return cmake.substr(from, cmake.find_first_of(" )", from) - from);
}

TEST_F(ProgramTest, TheLogOpensWithTheGamesVersion) {
    const std::string version = ProjectVersion();
    ASSERT_FALSE(version.empty());
    // The order of the redirections matters: stderr is first sent to where stdout goes, the
    // captured output, and only then is stdout discarded. Swapped, both would be lost.
    CommandRun run =
        RunCommand(std::string(TARN_GAME_BINARY) + " " + Common() + " --frames 2 2>&1 >/dev/null");
    // Searching backwards from position 0 matches only at the start, so this must be the very
    // first line. The newline keeps a longer version from matching.
    EXPECT_EQ(run.out.rfind("[message] Tarnhollow " + version + "\n", 0), 0u) << run.out;
}

struct BadRun {
    // Becomes the end of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::string args;
    int exitCode;
};

class ProgramInputTest : public ProgramTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(ProgramInputTest, UnusableInputEndsWithoutAResultAndWithAnExitCode) {
    CommandRun run = RunGame(Common() + " " + GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    // Holds for the full disk case as well: /dev/full opens normally and fails only on writing, so
    // the result must not be printed before the trace is known to be written.
    EXPECT_EQ(run.out.find("result:"), std::string::npos);
}

// Code 2 covers bad options and replay or trace files that cannot be used; code 1 covers a level
// file that is missing or is not a level.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramInputTest,
    ::testing::Values(
        BadRun{"UnknownOption", "--fly", 2}, BadRun{"LevelOutOfCatalogue", "--level 31", 2},
        BadRun{"MissingReplay",
               "--level-file " + kFixtures + "corridor.json --replay /nonexistent/run.replay", 2},
        BadRun{"TraceNotWritable",
               "--level-file " + kFixtures + "corridor.json --trace /nonexistent/dir/t.jsonl", 2},
        BadRun{"TraceOnAFullDisk",
               "--level-file " + kFixtures + "corridor.json --replay " + kFixtures +
                   "corridor-win.replay --trace /dev/full",
               2},
        BadRun{"ControlWithReplay",
               "--level-file " + kFixtures + "corridor.json --control --replay " + kFixtures +
                   "corridor-win.replay",
               2},
        BadRun{"LevelFileMissing", "--level-file /nonexistent/level.json", 1},
        BadRun{"LevelFileNotALevel", "--level-file " + kFixtures + "corridor-win.replay", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn::test
