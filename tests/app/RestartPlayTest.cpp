// Leaving the play screen at moments when its components are busy with the buses.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

// On level 22 the player steps onto a conveyor at frame 85 and is still carried when the pause
// panel's restart is clicked: the screen's buses are emptied at the click and the screen goes
// at the end of that frame, and none of its components may ask a bus in between.
TEST(RestartPlay, RestartWhileAConveyorCarriesThePlayerAsksNoEmptiedBus) {
    TempFolder temp;
    const auto replay = temp.Path() / "restart.replay";
    const auto trace = temp.Path() / "trace.jsonl";
    std::ofstream(replay) << "tarnhollow-replay 1\nframe-time 0.016666668\nseed 1\n"
                             "2 press Right\n82 release Right\n83 press Right\n"
                             "90 click Pause\n95 click Canvas/PausePanel/Box/Restart\n";
    const CommandRun run =
        RunCommand(std::string(TARN_GAME_BINARY) + " --headless --assets " TARN_ASSET_DIR +
                   " --data-dir " + temp.Path().string() + " --level 22 --replay " +
                   replay.string() + " --trace " + trace.string() + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Not find answer producers"), std::string::npos) << run.out;
    // The player rode before the restart, and the level started again after it.
    const std::string traced = ReadFile(trace);
    EXPECT_NE(traced.find(R"({"frame":85,"kind":"event","name":"PlayerOnMovePlatform")"),
              std::string::npos);
    EXPECT_NE(traced.find(R"({"frame":96,"kind":"event","name":"MovePlayer")"), std::string::npos)
        << traced.substr(traced.find("\"frame\":95"), 600);
}

}  // namespace
}  // namespace tarn::test
