// Progress kept by the real program from one run to the next, as the player's shell runs it.
#include <gtest/gtest.h>

#include <string>

#include "game/replay/Replay.h"
#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

const std::string kSolutions = TARN_SOURCE_DIR "/levels/solutions/";

std::string RunGame(const std::string& args) {
    const std::string command = std::string(TARN_GAME_BINARY) + " " + args + " 2>/dev/null";
    const CommandRun run = RunCommand(command);
    EXPECT_EQ(run.exitCode, 0) << command;
    return run.out;
}

// The recorded solution of level 2, played after tapping the main menu's continue button at
// frame 10: the play screen then starts ten frames later than in a run that opens on it.
void WriteContinueReplay(const std::filesystem::path& file) {
    Replay replay = Replay::Load(kSolutions + "map2.replay");
    for (ReplayStep& step : replay.steps) {
        step.frame += 10;
    }
    replay.steps.insert(replay.steps.begin(),
                        ReplayStep{10, ReplayAction::Click, "Canvas/Menu/Continue"});
    replay.Save(file.string());
}

TEST(ProgressProgram, AWinOfLevelOneOpensLevelTwoForTheNextRunsContinueButton) {
    TempFolder temp;
    const std::string common = "--headless --assets " TARN_ASSET_DIR " --data-dir ";
    const auto played = temp.Path() / "played";
    const auto fresh = temp.Path() / "fresh";
    const auto next = temp.Path() / "continue.replay";
    WriteContinueReplay(next);

    EXPECT_EQ(
        RunGame(common + played.string() + " --level 1 --replay " + kSolutions + "map1.replay")
            .rfind("result: won", 0),
        0u);
    EXPECT_NE(ReadFile(played / "prefs.json").find("\"last_completed_level\": 2"),
              std::string::npos)
        << ReadFile(played / "prefs.json");

    // The program again: it opens on the main menu, and continue starts level 2.
    EXPECT_EQ(
        RunGame(common + played.string() + " --replay " + next.string()).rfind("result: won", 0),
        0u);
    // On a fresh install there is no continue button to tap: the run stays on the menu.
    EXPECT_EQ(
        RunGame(common + fresh.string() + " --replay " + next.string()).rfind("result: playing", 0),
        0u);
}

}  // namespace
}  // namespace tarn::test
