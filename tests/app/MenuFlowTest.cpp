// The screens one after another as a player goes through them, driven by replays of taps on
// the screens' buttons, through the program's own session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/NullBackend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelFile.h"
#include "game/level/MapInitializer.h"
#include "support/PlayFixture.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

// Quoted against the source tree, so the tests find the corridor whatever folder they run from.
const std::string kCorridor = TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json";

// A run of the game from its first screen. Every level it enters is the level file given
// (the corridor unless said otherwise): walking right from the start for 68 frames wins it.
class MenuFlow : public ::testing::Test {
  protected:
    // These settings are static and outlive the fixture. Without the resets, the next test in the
    // same process would inherit this one's folders, language and level state.
    ~MenuFlow() override {
        MapInitializer::SetLevelFileOverride(std::nullopt);
        SetDataFolderOverride({});
        Resources::SetAssetRootOverride({});
        DeviceLanguage::SetOverride("");
        CurrentGameState::Reset();
        GameSetup::ResetProcessState();
    }

    // The game's assets with every catalogue level replaced by `levelFile`: the run goes
    // through the catalogue as a player's would, on a level that is quick to win.
    std::filesystem::path AssetsWithEveryLevel(const std::string& levelFile) {
        namespace fs = std::filesystem;
        const fs::path root = temp.Path() / "assets";
        // A test may call Run more than once; links and copies left from the earlier run would
        // make the calls below throw, because their targets would already exist.
        fs::remove_all(root);
        fs::create_directories(root / "Map");
        for (const auto& entry : fs::directory_iterator(TARN_ASSET_DIR)) {
            // Everything but the levels is linked rather than copied. The link targets are
            // absolute because a relative one would be resolved from the temporary folder.
            if (entry.path().filename() != "Map") {
                fs::create_directory_symlink(fs::absolute(entry.path()),
                                             root / entry.path().filename());
            }
        }
        // The copies are map1.json to map30.json, all with the same content, so only the level
        // number tells one from another.
        for (int level = 1; level <= 30; ++level) {
            fs::copy_file(levelFile, root / "Map" / ("map" + std::to_string(level) + ".json"));
        }
        return root;
    }

    // One screen entered; `level` stays 0 for every screen but PlayScene.
    struct Step {
        std::string screen;
        int level = 0;
    };

    // Runs `frames` frames of a session started from `options`, the replay steps given (one
    // per line, "12 click Canvas/Menu/Play"), calling `check` after every frame.
    void Run(RunOptions options, const std::vector<std::string>& steps, int frames,
             const std::function<void(GameSession&, std::int64_t)>& check = {},
             const std::string& levelFile = kCorridor) {
        const auto replay = temp.Path() / "run.replay";
        std::ofstream out(replay);
        // A frame lasts a sixtieth of a second, so 60 frames make the one second that the panel
        // checks count on. The fixed seed keeps runs repeatable.
        out << "tarnhollow-replay 1\nframe-time 0.016666668\nseed 3\n";
        for (const std::string& s : steps) {
            out << s << '\n';
        }
        // Closing flushes the steps to disk before the session is given the file.
        out.close();
        options.headless = true;
        options.replay = replay.string();
        // The data folder is the same for every Run of a test and is not emptied, so a second Run
        // starts with what the first one saved.
        options.dataDir = (temp.Path() / "data").string();
        options.assets = AssetsWithEveryLevel(levelFile).string();
        options.lang = "en_GB";
        NullBackend backend;
        GameSession session(options, true);
        // After Run, `screens` holds the last run only.
        screens.clear();
        // Added before Start so that the first screen is recorded too.
        session.GetEngine().AddScreenBuildHook([this](const std::string& screen) {
            screens.push_back(
                {screen, screen == "PlayScene" ? CurrentGameState::CurrentLevelId() : 0});
        });
        // A failure here leaves Run but not the test that called it, so callers check `screens`
        // before they index it.
        ASSERT_TRUE(session.Start()) << session.Error();
        // Frames count from 1 and `check` runs after the frame, so at 180 it already sees the
        // effect of a step written for 180.
        for (std::int64_t frame = 1; frame <= frames; ++frame) {
            session.Frame();
            if (check) {
                check(session, frame);
            }
        }
        session.Finish();
    }

    // A path missing from the current scene counts as not shown, so this may be asked on any
    // screen.
    static bool Shown(GameSession& session, const std::string& path) {
        GameObject* o = session.GetEngine().GetScene().Find(path);
        return o != nullptr && o->IsActiveInHierarchy();
    }

    TempFolder temp;
    std::vector<Step> screens;  // every screen entered, in order
};

TEST_F(MenuFlow, FromTheMenuThroughALevelItsPanelsAndBackByContinue) {
    std::int64_t winPanelFrame = 0;
    auto check = [&](GameSession& s, std::int64_t frame) {
        // Zero means not seen yet; the panel's contents are checked once, on the first frame it is
        // up.
        if (winPanelFrame == 0 && Shown(s, "Canvas/WinPanel")) {
            winPanelFrame = frame;
            EXPECT_TRUE(Shown(s, "Canvas/WinPanel/Box/Next"));
            EXPECT_FALSE(Shown(s, "Canvas/WinPanel/Box/Completed"));
        }
        if (frame == 30) {
            EXPECT_FALSE(Shown(s, "Canvas/WinPanel"));
            EXPECT_FALSE(Shown(s, "Canvas/PausePanel"));
            EXPECT_FALSE(Shown(s, "Canvas/LosePanel"));
            EXPECT_EQ(
                s.GetEngine().GetScene().Find("Canvas/LevelName")->GetComponent<Text>()->GetText(),
                "Level 1");
        }
        if (frame == 180) {
            EXPECT_TRUE(Shown(s, "Canvas/PausePanel")) << "the pause panel opens at once";
        }
        if (frame == 190) {
            EXPECT_FALSE(Shown(s, "Canvas/PausePanel")) << "resumed";
        }
        if (frame == 215) {
            EXPECT_TRUE(Shown(s, "Canvas/Menu/Continue")) << "level 2 is open now";
        }
    };
    // Right is held from 30 and released at 110, after the win in frame 98. The click on Next at
    // 170 comes after the panel appears at 98 + 61 = 159.
    Run({},
        {"10 click Canvas/Menu/Play", "20 click Canvas/Pager/Content/Page 1/Level 1",
         "30 press Right", "110 release Right", "170 click Canvas/WinPanel/Box/Next",
         "180 click Pause", "190 click Canvas/PausePanel/Box/Resume", "200 click Pause",
         "210 click Canvas/PausePanel/Box/MainMenu", "220 click Canvas/Menu/Continue"},
        230, check);

    std::vector<std::string> path;
    for (const Step& s : screens) {
        // Gives "PlayScene 1" for a level and the bare name, such as "MainMenu", for the rest.
        path.push_back(s.screen + (s.level != 0 ? " " + std::to_string(s.level) : ""));
    }
    EXPECT_EQ(path, (std::vector<std::string>{"MainMenu", "ChooseLevelScene", "PlayScene 1",
                                              "PlayScene 2", "MainMenu", "PlayScene 2"}));
    // Won in frame 98 (68 frames after the press); shown on the first frame past one second.
    EXPECT_EQ(winPanelFrame, 98 + 61);
}

TEST_F(MenuFlow, ALoseLevelShowsItsPanelOneSecondAfterTheDeathAndRestarts) {
    // One row closed in by walls, so holding Right is all it takes to bring about the death.
    LevelSketch spikes({"#####", "#PS.#", "#####"});
    const auto level = temp.Path() / "spikes.json";
    std::ofstream(level) << LevelFile::Write(spikes.Build());
    std::int64_t died = 0;
    std::int64_t panel = 0;
    auto check = [&](GameSession& s, std::int64_t frame) {
        if (died == 0 && s.Result().outcome == RunOutcome::Died) {
            // The frame comes from the session's own result, which is what the panel's delay is
            // measured from.
            died = s.Result().frame;
        }
        if (panel == 0 && Shown(s, "Canvas/LosePanel")) {
            panel = frame;
        }
    };
    RunOptions options;
    // A number other than the first level's, so a restart that fell back to level 1 would show.
    options.level = 4;
    // The click at 150 needs the panel up by then, which with a delay of 61 frames means a death
    // by about frame 88.
    Run(options, {"5 press Right", "40 release Right", "150 click Canvas/LosePanel/Box/Restart"},
        160, check, level.string());
    // Without a death both numbers could stay 0 and the delay would mean nothing.
    ASSERT_GT(died, 0);
    EXPECT_EQ(panel, died + 61);
    ASSERT_EQ(screens.size(), 2u) << "the same level again";
    EXPECT_EQ(screens[1].screen, "PlayScene");
    EXPECT_EQ(screens[1].level, 4);
}

TEST_F(MenuFlow, AWonLevelIsStillOpenWhenTheProgramStartsAgain) {
    RunOptions first;
    first.level = 1;
    // The win falls in frame 5 + 68 = 73. Stopping at 80, long before a win panel would be due at
    // 134, shows that progress is kept without the panel.
    Run(first, {"5 press Right", "100 release Right"}, 80);  // ends 7 frames after the win
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "data" / "prefs.json"));

    // The program again, on its first screen: the main menu.
    bool continueShown = false;
    // Each flag starts at the opposite of what is expected, so a check that never ran fails the
    // test.
    bool levelTwoOpen = false;
    bool levelThreeOpen = true;
    // Default options name no level, so this run opens on the menu, with the first run's data
    // folder.
    Run({}, {"20 click Canvas/Menu/Play"}, 30, [&](GameSession& s, std::int64_t frame) {
        if (frame == 10) {
            continueShown = Shown(s, "Canvas/Menu/Continue");
        }
        // The click at 20 has led to the level choice by now, and this is the run's last frame.
        if (frame == 30) {
            auto button = [&](int level) {
                return s.GetEngine()
                    .GetScene()
                    .Find("Canvas/Pager/Content/Page 1/Level " + std::to_string(level))
                    ->GetComponent<Button>()
                    ->interactable;
            };
            levelTwoOpen = button(2);
            levelThreeOpen = button(3);
        }
    });
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens[0].screen, "MainMenu");
    EXPECT_TRUE(continueShown);
    EXPECT_TRUE(levelTwoOpen);
    EXPECT_FALSE(levelThreeOpen);
}

TEST_F(MenuFlow, TheStoredSoundSwitchHoldsFromTheFirstFrameWhateverTheFirstScreen) {
    const auto data = temp.Path() / "data";
    std::filesystem::create_directories(data);
    // Written before the session starts, as an earlier run would have left it.
    std::ofstream(data / "prefs.json") << R"({"text": {"sound_state": "False"}})";
    for (bool startOnMenu : {false, true}) {
        SCOPED_TRACE(startOnMenu ? "main menu" : "play screen");
        RunOptions options;
        if (!startOnMenu) {
            options.level = 3;
        }
        // The volume is static and the first pass leaves it at 0; setting it to full makes the
        // second pass prove the switch again.
        AudioListener::SetVolume(1.0f);
        std::vector<float> volumes;
        Run(options, {}, 3,
            [&](GameSession&, std::int64_t) { volumes.push_back(AudioListener::GetVolume()); });
        // One reading per frame, so a sound let through on the first frame alone would be caught.
        EXPECT_EQ(volumes, (std::vector<float>{0, 0, 0}));
    }
}

}  // namespace
}  // namespace tarn::test
