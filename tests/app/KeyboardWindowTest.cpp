// Playing the game in a real window with the keyboard alone (see WindowFixture): no mouse
// is ever moved onto the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "app/WindowFixture.h"

namespace tarn::test {
namespace {

class KeyboardWindowTest : public WindowFixture {
  protected:
    // Waits until the screen has been shown `times` times in all.
    bool Shows(const std::string& screen, int times = 1) {
        return WaitFor([&] { return ScreensShown(screen) >= times; });
    }
    // Half a minute into a run, entering a level may bring the advert card, whose close button
    // then has the focus; without a card nothing on the play field has it, and the key does
    // nothing.
    // Once the player stands, nudges them with short key taps until their x lies in [lo, hi]
    // (a key let go late on a loaded machine walks them past the spot, as a hurried player's
    // does); whether they got there.
    bool StandWithin(float lo, float hi) {
        for (int tap = 0; tap < 12; ++tap) {
            float x = Trace().LastPosition().x;
            for (float was = x - 1;; x = Trace().LastPosition().x) {
                if (x == was) {
                    break;  // no step for a moment: the player stands
                }
                was = x;
                std::this_thread::sleep_for(150ms);
            }
            if (x >= lo && x <= hi) {
                return true;
            }
            Xdotool(std::string("key --delay 20 ") + (x < lo ? "Right" : "Left"));
        }
        return false;
    }
    void CloseAnyAdvert() {
        std::this_thread::sleep_for(300ms);
        Key("Return");
    }
};

TEST_F(KeyboardWindowTest, FromTheMenuThroughALevelAndBackToExitWithKeysAlone) {
    ASSERT_TRUE(StartGame({"--lang", "en"}, /*atMenu=*/true));
    ASSERT_TRUE(Shows("MainMenu"));
    Xdotool("windowfocus --sync " + WindowId(), true);

    Key("Return");  // Play has the focus
    ASSERT_TRUE(Shows("ChooseLevelScene")) << Log();
    Key("Return");  // the level to play next: level 1 on a first start
    ASSERT_TRUE(Shows("PlayScene")) << Log();
    CloseAnyAdvert();
    const int clicksBefore = Trace().Count("PlaySound", "ButtonClick");
    EXPECT_GE(clicksBefore, 2) << "each key press clicked like the mouse";

    // Level 1: right along the top to the coin, back to the way down, down, and left to the
    // door, each key held until the player is there.
    Xdotool("keydown Right");
    EXPECT_TRUE(WaitFor([this] { return Trace().Count("DestroyMapObject") > 0; }, 10));
    Xdotool("keyup Right");
    Xdotool("keydown Left");
    EXPECT_TRUE(WaitFor([this] { return Trace().LastPosition().x <= 7.15f; }, 5, 0.01));
    Xdotool("keyup Left");
    EXPECT_TRUE(StandWithin(6.8f, 7.2f)) << "the way down (x 7) was not reached";
    Xdotool("keydown Down");
    EXPECT_TRUE(WaitFor([this] { return Trace().LastPosition().y < 0.95f; }, 5, 0.01));
    Xdotool("keyup Down");
    Xdotool("keydown Left");
    const bool won = WaitFor([this] { return Trace().Count("GoToWinState") > 0; }, 10);
    Xdotool("keyup Left");
    ASSERT_TRUE(won);
    std::this_thread::sleep_for(1500ms);  // the win panel comes a second later
    Key("Return");                        // Next has the focus
    ASSERT_TRUE(Shows("PlayScene", 2)) << Log();
    CloseAnyAdvert();

    // Escape pauses and resumes; the level is left through the panel only.
    Key("Escape");
    ASSERT_TRUE(WaitFor([this] { return Trace().Count("PauseButtonPressed") == 1; }));
    Key("Escape");
    Key("Escape");
    ASSERT_TRUE(WaitFor([this] { return Trace().Count("PauseButtonPressed") == 2; }));
    EXPECT_EQ(ScreensShown("MainMenu"), 1) << "Escape never left the level";

    // Down to the settings, up to the language, one to the right: Russian, at once.
    for (const char* key : {"Down", "Down", "Down", "Return", "Up", "Up", "Up", "Up", "Right"}) {
        Key(key);
    }
    Key("Return");
    EXPECT_TRUE(WaitFor([this] {
        return Log().find("Settings: language ru") != std::string::npos;
    })) << Log();
    for (const char* key : {"Down", "Down", "Down", "Down", "Return"}) {
        Key(key);  // back to the pause panel
    }
    Key("Down");  // Resume -> Restart
    Key("Down");  // -> Main menu
    Key("Return");
    ASSERT_TRUE(Shows("MainMenu", 2)) << Log();

    // Continue now has the focus; Exit is the last of the column.
    for (int i = 0; i < 5; ++i) {
        Key("Down");
    }
    Key("space");
    EXPECT_TRUE(WaitFor([this] { return !_game.Running(); }));
    const std::string prefs = ReadFile(_temp.Path() / "data" / "prefs.json");
    EXPECT_NE(prefs.find("\"language\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"last_completed_level\""), std::string::npos) << prefs;
}

TEST_F(KeyboardWindowTest, ALevelOfMyLevelsIsReachedPlayedAndLeftWithKeysAlone) {
    std::filesystem::create_directories(_temp.Path() / "data");
    std::filesystem::copy_file(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json",
                               _temp.Path() / "data" / "corridor.json");
    ASSERT_TRUE(StartGame({"--lang", "en"}, /*atMenu=*/true));
    ASSERT_TRUE(Shows("MainMenu"));
    Xdotool("windowfocus --sync " + WindowId(), true);

    Key("Return");  // Play
    ASSERT_TRUE(Shows("ChooseLevelScene")) << Log();
    // From level 1 along the top row to the page's Next button, and through the pages: on the
    // last one Next goes out of reach and the focus goes to the first level of the list.
    for (const char* key : {"Right", "Right", "Right", "Right", "Right"}) {
        Key(key);
    }
    for (int page = 0; page < 3; ++page) {
        Key("Return");
        std::this_thread::sleep_for(400ms);
    }
    Key("Return");  // the corridor's Play
    ASSERT_TRUE(Shows("PlayScene")) << Log();
    CloseAnyAdvert();
    Xdotool("keydown Right");
    const bool won = WaitFor([this] { return Trace().Count("GoToWinState") > 0; }, 10);
    Xdotool("keyup Right");
    ASSERT_TRUE(won);
    std::this_thread::sleep_for(1500ms);  // the win panel comes a second later
    Key("Return");                        // Next: back to the list
    ASSERT_TRUE(Shows("ChooseLevelScene", 2)) << Log();
    EXPECT_EQ(ScreensShown("PlayScene"), 1);
    const std::string records = ReadFile(_temp.Path() / "data" / "level_records.json");
    EXPECT_NE(records.find("playerBestFrames"), std::string::npos) << records;
    Key("Escape");
    EXPECT_TRUE(Shows("MainMenu", 2)) << Log();
}

TEST_F(KeyboardWindowTest, KeysHideTheDirectionButtonsAndATouchBringsThemBack) {
    auto [x, y] = ControlCentre("Right");
    ASSERT_GE(x, 0);
    ASSERT_TRUE(StartGame());
    const std::string window = WindowId();
    Xdotool("windowfocus --sync " + window, true);
    std::this_thread::sleep_for(300ms);
    const auto shown = ScreenPixel(x, y);
    ASSERT_GE(shown[0], 0) << "the screen cannot be read";

    // Hold Right, tap Up (a wall: the corridor has no way up), keep walking right.
    Xdotool("keydown Right");
    WaitFor([&] { return StepsAfter("RightButtonPressed", 0).first >= 5; }, 20.0);
    Key("Up");
    const std::int64_t afterTap = Trace().trace.back().frame;
    const float atTap = Trace().LastPosition().x;
    WaitFor([&] { return Trace().LastPosition().x > atTap + 0.5f; }, 20.0);
    Played played = Trace();
    Xdotool("keyup Right");
    float before = 0, after = 0;
    for (const TraceLine& t : played.Events()) {
        Vector2 p;
        if (t.name == "MovePlayer" && std::sscanf(t.payload.c_str(), "(%f, %f)", &p.x, &p.y) == 2) {
            (t.frame <= afterTap ? before : after) = p.x;
        }
    }
    EXPECT_GT(after, before + 0.3f) << "the held Right came back after the tap of Up";

    const auto hidden = ScreenPixel(x, y);
    EXPECT_NE(hidden, shown) << "the Right button is still drawn after keys were used";

    // A press on the play field (away from every button) brings them back.
    Xdotool("mousemove --window " + window + " 640 400 click 1");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(ScreenPixel(x, y), shown);
}

}  // namespace
}  // namespace tarn::test
