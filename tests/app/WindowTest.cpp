// The real program in a real window, driven through the X server (see WindowFixture).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "app/WindowFixture.h"

namespace tarn::test {
namespace {

using WindowTest = WindowFixture;

// Both kinds of key must end in the same button events that the on-screen buttons send, with the
// walk going right (+1) for Right and left (-1) for a.
TEST_F(WindowTest, ArrowKeysAndWasdWalkThePlayerLikeTheDirectionButtons) {
    ASSERT_TRUE(StartGame()) << "the level did not start in the window";
    std::string window = WindowId();
    Xdotool("windowfocus --sync " + window, true);
    Xdotool("mousemove --window " + window + " 640 100");

    HoldWhileWalking("keydown Right", "keyup Right", "RightButtonPressed");
    Played right = Trace();
    ExpectWalkThenStop(right, "RightButtonPressed", 0, +1);

    // The trace still holds the first walk, so the second one is looked for from the frame after
    // the last one traced.
    const std::int64_t later = right.trace.back().frame + 1;
    HoldWhileWalking("keydown a", "keyup a", "LeftButtonPressed", later);
    ExpectWalkThenStop(Trace(), "LeftButtonPressed", later, -1);

    // F11 and Alt+Enter switch fullscreen and are not the game's keys.
    const std::size_t events = Trace().Events().size();
    // The two key presses are a toggle pair: the first must log "fullscreen on" and the second
    // "fullscreen off". The pauses give the program time to handle a key before the next step.
    Xdotool("key F11");
    std::this_thread::sleep_for(200ms);
    Xdotool("key alt+Return");
    std::this_thread::sleep_for(200ms);
    std::ifstream logFile(_temp.Path() / "data" / "tarnhollow.log");
    std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("fullscreen on"), std::string::npos) << log;
    EXPECT_NE(log.find("fullscreen off"), std::string::npos) << log;
    // An unchanged event count shows that neither key reached the game as input.
    EXPECT_EQ(Trace().Events().size(), events);
    EXPECT_EQ(_game.Stop(), 0) << "the window closes cleanly on a termination request";
}

TEST_F(WindowTest, TheWindowCarriesTheGamesNameAndIcon) {
    auto xprop = FindProgram("xprop");
    ASSERT_TRUE(xprop.has_value()) << "xprop (x11-utils) is needed";
    ASSERT_TRUE(StartGame()) << "the level did not start in the window";
    // Error output is folded into the captured text, so a failing xprop explains itself in the
    // assertion message.
    const std::string props = RunCommand("DISPLAY=" + _display + " " + *xprop + " -id " +
                                         WindowId() + " WM_NAME _NET_WM_ICON 2>&1")
                                  .out;
    // The menu entry's name, and the menu's icon picture at its window size.
    EXPECT_NE(props.find("= \"" TARN_APP_NAME "\""), std::string::npos) << props;
    EXPECT_NE(props.find("Icon (128 x 128)"), std::string::npos) << props.substr(0, 300);
}

TEST_F(WindowTest, PressingTheOnScreenButtonWithTheMouseWalksThePlayer) {
    // A negative x means that the control was not found, and clicking there would test nothing.
    auto [x, y] = ControlCentre("Right");
    ASSERT_GE(x, 0) << "no Right control on the play screen";
    ASSERT_TRUE(StartGame()) << "the level did not start in the window";
    std::string window = WindowId();
    Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    // The pointer gets a moment to arrive before the button goes down at its position.
    std::this_thread::sleep_for(100ms);
    HoldWhileWalking("mousedown 1", "mouseup 1", "RightButtonPressed");
    ExpectWalkThenStop(Trace(), "RightButtonPressed", 0, +1);
}

TEST_F(WindowTest, PlayRecordedFromTheKeyboardPlaysBackTheSameHeadless) {
    const std::string record = (_temp.Path() / "keys.replay").string();
    ASSERT_TRUE(StartGame({"--record", record})) << "the level did not start in the window";
    std::string window = WindowId();
    Xdotool("windowfocus --sync " + window, true);
    HoldWhileWalking("keydown Right", "keyup Right", "RightButtonPressed");
    // The process has ended before its trace and its recording are read.
    ASSERT_EQ(_game.Stop(), 0);
    // This position must be taken now, because the replay's trace later replaces the file that
    // Trace() reads.
    const Vector2 walked = Trace().LastPosition();
    // Without a real walk, the comparison below would also hold for two players that never moved.
    EXPECT_GT(walked.x, 0.3f);

    // The recording names the direction button, as if a finger had held it.
    std::ifstream recorded(record);
    std::string text((std::istreambuf_iterator<char>(recorded)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("press Right"), std::string::npos) << text;
    EXPECT_NE(text.find("release Right"), std::string::npos) << text;

    const auto again = _temp.Path() / "again.jsonl";
    const std::string command =
        std::string(TARN_GAME_BINARY) + " --headless --level 1 --data-dir " +
        (_temp.Path() / "data").string() + " --assets " TARN_ASSET_DIR + " --replay " + record +
        " --trace " + again.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Trace() reads from TraceFile(), so the replay's trace is moved there, over the one from the
    // window.
    std::filesystem::rename(again, TraceFile());
    const Vector2 replayed = Trace().LastPosition();
    EXPECT_FLOAT_EQ(replayed.x, walked.x) << "the replay walks exactly as far";
    EXPECT_FLOAT_EQ(replayed.y, walked.y);
}

}  // namespace
}  // namespace tarn::test
