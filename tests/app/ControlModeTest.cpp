// The game driven command by command on standard input, as the level solver drives it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

using nlohmann::json;

const std::string kCorridor = TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json";

class ControlModeTest : public ::testing::Test {
  protected:
    // The answers to `commands`, one JSON value per line the game wrote.
    std::vector<json> Control(const std::vector<std::string>& commands, const std::string& args,
                              int* exitCode = nullptr) {
        const auto input = temp.Path() / "commands.txt";
        std::ofstream out(input);
        for (const std::string& c : commands) {
            out << c << '\n';
        }
        out.close();
        CommandRun run = RunGame(args + " --control < " + input.string());
        if (exitCode != nullptr) {
            *exitCode = run.exitCode;
        }
        std::vector<json> answers;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            answers.push_back(json::parse(line));
        }
        return answers;
    }

    CommandRun RunGame(const std::string& args) const {
        return RunCommand(std::string(TARN_GAME_BINARY) + " " + args + " --data-dir " +
                          temp.Path().string() + " --assets " TARN_ASSET_DIR " 2>/dev/null");
    }

    TempFolder temp;
};

TEST_F(ControlModeTest, AControlledWalkWinsAndItsPressesPlayBackAsTheSameReplay) {
    int exitCode = -1;
    std::vector<json> a = Control({"step 4", "press Right", "step 600 until tile 2 0",
                                   "step 600 until tile 4 0", "release Right", "quit"},
                                  "--level-file " + kCorridor, &exitCode);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(exitCode, 0);

    // The press lands in the frame after the four idle ones.
    EXPECT_EQ(a[1]["frame"], 5);
    // Stopped on the coin's tile, the nearest frame to its centre, with the coin taken.
    const json& onCoin = a[2];
    EXPECT_EQ(onCoin["stop"], "tile");
    EXPECT_EQ(onCoin["player"]["tile"], json::array({2, 0}));
    EXPECT_LE(std::abs(onCoin["player"]["x"].get<double>() - 2.0), 0.025 + 1e-6);
    EXPECT_EQ(onCoin["player"]["state"], "Normal");
    EXPECT_EQ(onCoin["coins"]["taken"], 1);
    EXPECT_EQ(onCoin["coins"]["left"], json::array());
    // Walking on opens the door and wins before the door's centre is reached.
    EXPECT_EQ(a[3]["stop"], "won");
    EXPECT_EQ(a[3]["outcome"], "won");
    EXPECT_EQ(a[5], (json{{"result", "won"}, {"frame", a[3]["frame"]}, {"coins", 1}}));

    // The same touches as a replay give the same run through the ordinary headless path.
    const auto replay = temp.Path() / "controlled.replay";
    std::ofstream(replay) << "tarnhollow-replay 1\n"
                          << a[1]["frame"].get<int>() << " press Right\n"
                          << a[4]["frame"].get<int>() << " release Right\n";
    CommandRun played =
        RunGame("--headless --level-file " + kCorridor + " --replay " + replay.string());
    EXPECT_EQ(played.out,
              "result: won frame=" + std::to_string(a[3]["frame"].get<int>()) + " coins=1\n");
}

TEST_F(ControlModeTest, AWalkIntoAWallStopsAsBlockedWithoutEnteringIt) {
    std::vector<json> a =
        Control({"step 1", "press Left", "step 600 until tile -9 0", "state", "step 600"},
                "--level-file " + kCorridor);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[2]["stop"], "blocked");
    const double x = a[2]["player"]["x"].get<double>();
    EXPECT_LT(x, 0.0);
    EXPECT_GT(x, -0.5);
    // Held against the wall, it stays there.
    EXPECT_EQ(a[4]["player"]["x"], a[2]["player"]["x"]);
    EXPECT_EQ(a[4]["frame"], a[2]["frame"].get<int>() + 600);
}

TEST_F(ControlModeTest, CommandsThatCannotBeDoneAnswerAnErrorAndChangeNothing) {
    const std::vector<std::string> bad = {
        "",
        "fly",
        "step",
        "step -1",
        "step 5 frames",
        "step 5 until tile a b",
        "step 5 until state Flying",
        "press",
        "press Nowhere",
        "click Canvas/NoSuchButton",
        "state now",
    };
    std::vector<std::string> commands = bad;
    commands.push_back("state");
    std::vector<json> a = Control(commands, "--level-file " + kCorridor);
    ASSERT_EQ(a.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_TRUE(a[i].contains("error")) << "'" << bad[i] << "' answered " << a[i].dump();
        EXPECT_FALSE(a[i]["error"].get<std::string>().empty());
    }
    EXPECT_EQ(a.back()["frame"], 0);
}

TEST_F(ControlModeTest, TheRulesAnswerNamesEveryBlockTypeAndTheStep) {
    std::vector<json> a = Control({"step 1", "rules"}, "--level-file " + kCorridor);
    ASSERT_EQ(a.size(), 2u);
    const json& rules = a[1];
    ASSERT_EQ(rules["blockTypes"].size(), 6u);
    // A quarter turn moves each closed side on clockwise: left to top to right to bottom.
    const std::map<std::string, std::string> clockwise = {
        {"Left", "Top"}, {"Top", "Right"}, {"Right", "Bottom"}, {"Bottom", "Left"}};
    for (const json& type : rules["blockTypes"]) {
        std::set<std::string> turned;
        for (const json& side : type["closed"]) {
            turned.insert(clockwise.at(side.get<std::string>()));
        }
        const json& next = rules["blockTypes"][type["next"].get<int>()];
        EXPECT_EQ(turned, next["closed"].get<std::set<std::string>>()) << type.dump();
    }
    // Speed 3 at 1/60 s.
    EXPECT_NEAR(rules["playerStep"].get<double>(), 0.05, 1e-6);
}

}  // namespace
}  // namespace tarn::test
