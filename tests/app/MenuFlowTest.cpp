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
#include "core/ui/MySnapRect.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/NullBackend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Files.h"
#include "engine/services/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelFile.h"
#include "game/level/MapInitializer.h"
#include "game/level/PlayerLevels.h"
#include "game/prefs/PrefsManager.h"
#include "support/PlayFixture.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

// Each test scripts a player's clicks, keys and file drops by frame number, and MenuFlow's Run
// plays the script in a real GameSession without a window. A check function looks at the scene
// after each frame, and the list of screens entered is compared once the run is over. Runs within
// one test share a temporary data folder, so a second Run behaves like the program started again.
// MyLevelsFlow builds on the same fixture with level files put into that folder before the run or
// dropped onto the game during it. The frame numbers in scripts and checks belong together: moving
// a step means moving the checks that follow it.
const std::string kCorridor = TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json";

// A run of the game from its first screen. Every level it enters is the level file given
// (the corridor unless said otherwise): walking right from the start for 68 frames wins it.
class MenuFlow : public ::testing::Test {
  protected:
    // These settings are process-wide and would reach the next test. The destructor's body runs
    // before the members are destroyed, so the overrides are cleared while the temporary folder
    // they may point into still exists.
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
        // Built anew for every Run, since a test may call Run more than once and copy_file fails
        // on a file that is already there. remove_all deletes the links themselves and does not
        // follow them, so the real assets stay untouched.
        const fs::path root = temp.Path() / "assets";
        fs::remove_all(root);
        fs::create_directories(root / "Map");
        // Everything except Map is linked rather than copied. The link targets are made absolute
        // because a relative one would be resolved from the temporary folder instead of the
        // working folder.
        for (const auto& entry : fs::directory_iterator(TARN_ASSET_DIR)) {
            if (entry.path().filename() != "Map") {
                fs::create_directory_symlink(fs::absolute(entry.path()),
                                             root / entry.path().filename());
            }
        }
        // Map holds nothing but these thirty copies, map1.json to map30.json. Whichever numbered
        // level a test opens, it plays the same content, and only the number differs.
        for (int level = 1; level <= 30; ++level) {
            fs::copy_file(levelFile, root / "Map" / ("map" + std::to_string(level) + ".json"));
        }
        return root;
    }

    // One screen entered; level stays 0 for every screen other than PlayScene.
    struct Step {
        std::string screen;
        int level = 0;
    };

    // Runs `frames` frames of a session started from `options`, the replay steps given (one
    // per line, "12 click Canvas/Menu/Play"), calling `check` after every frame.
    void Run(RunOptions options, const std::vector<std::string>& steps, int frames,
             const std::function<void(GameSession&, std::int64_t)>& check = {},
             const std::string& levelFile = kCorridor) {
        // The same file is overwritten by each Run, while the data folder below is kept, which is
        // how settings and records pass from one run to the next.
        const auto replay = temp.Path() / "run.replay";
        std::ofstream out(replay);
        // A fixed frame time of a sixtieth of a second and a fixed seed make a run repeatable, so
        // tests can name exact frames such as the 98th for a win.
        out << "tarnhollow-replay 1\nframe-time 0.016666668\nseed 3\n";
        for (const std::string& s : steps) {
            out << s << '\n';
        }
        // Closed before the session is made: lines still in the stream's buffer would be missing
        // from the replay it reads.
        out.close();
        // From here on the caller's values for these five options are replaced; others, such as
        // level, pass through. The options are taken by value, so the caller's own copy does not
        // change.
        options.headless = true;
        options.replay = replay.string();
        options.dataDir = (temp.Path() / "data").string();
        options.assets = AssetsWithEveryLevel(levelFile).string();
        // The checks compare English texts such as "Not won yet", so the language is fixed here.
        options.lang = "en_GB";
        NullBackend backend;
        GameSession session(options, true);
        // Only the latest Run's screens are kept. The hook has to be added before Start, or the
        // first screen would be missing from the list.
        screens.clear();
        session.GetEngine().AddScreenBuildHook([this](const std::string& screen) {
            screens.push_back(
                {screen, screen == "PlayScene" ? CurrentGameState::CurrentLevelId() : 0});
        });
        // A failed ASSERT leaves only this function, not the test that called it. The test goes on
        // with the screens gathered so far, so tests check the list's size before indexing it.
        ASSERT_TRUE(session.Start()) << session.Error();
        // Frames count from 1, like the numbers in the replay steps, and check runs after the
        // frame is done. A check at frame 180 therefore already sees the effect of a click
        // scripted for 180.
        for (std::int64_t frame = 1; frame <= frames; ++frame) {
            session.Frame();
            if (check) {
                check(session, frame);
            }
        }
        session.Finish();
    }

    // False both for an object that is hidden, itself or through a parent, and for one that is not
    // in the current scene at all. Checks can thus ask for a panel on any screen without testing
    // for null.
    static bool Shown(GameSession& session, const std::string& path) {
        GameObject* o = session.GetEngine().GetScene().Find(path);
        return o != nullptr && o->IsActiveInHierarchy();
    }

    // Declared before keepPrefs and so destroyed after it: the folder outlives the guard of the
    // store that was opened in it.
    TempFolder temp;
    // The sessions open the data folder's store, which the checks after a run still read.
    ScopedPrefsStore keepPrefs;
    std::vector<Step> screens;  // every screen entered, in order
};

TEST_F(MenuFlow, FromTheMenuThroughALevelItsPanelsAndBackByContinue) {
    // Stays 0 until the panel is first seen, then keeps that frame. The panel is still up in the
    // following frames, which would otherwise overwrite the number.
    std::int64_t winPanelFrame = 0;
    auto check = [&](GameSession& s, std::int64_t frame) {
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
    // Right is pressed in frame 30, so the level is won in 98 and the panel shows in 159, 11
    // frames before the click on Next. Level 2 is paused twice, once to resume and once to leave,
    // and Continue at 220 has to enter level 2 again.
    Run({},
        {"10 click Canvas/Menu/Play", "20 click Canvas/Pager/Content/Page 1/Level 1",
         "30 press Right", "110 release Right", "170 click Canvas/WinPanel/Box/Next",
         "180 click Pause", "190 click Canvas/PausePanel/Box/Resume", "200 click Pause",
         "210 click Canvas/PausePanel/Box/MainMenu", "220 click Canvas/Menu/Continue"},
        230, check);

    std::vector<std::string> path;
    for (const Step& s : screens) {
        path.push_back(s.screen + (s.level != 0 ? " " + std::to_string(s.level) : ""));
    }
    // The level number is appended only when it is not 0, so the list tells PlayScene 1 from
    // PlayScene 2 and proves that both Next and Continue lead to level 2.
    EXPECT_EQ(path, (std::vector<std::string>{"MainMenu", "ChooseLevelScene", "PlayScene 1",
                                              "PlayScene 2", "MainMenu", "PlayScene 2"}));
    // Won in frame 98 (68 frames after the press); shown on the first frame past one second.
    EXPECT_EQ(winPanelFrame, 98 + 61);
}

TEST_F(MenuFlow, ALoseLevelShowsItsPanelOneSecondAfterTheDeathAndRestarts) {
    // The player P starts directly beside the spike S, so the first step to the right kills.
    LevelSketch spikes({"#####", "#PS.#", "#####"});
    const auto level = temp.Path() / "spikes.json";
    std::ofstream(level) << LevelFile::Write(spikes.Build());
    std::int64_t died = 0;
    std::int64_t panel = 0;
    auto check = [&](GameSession& s, std::int64_t frame) {
        // The frame is taken from the session's own result and kept from the first death on, so
        // the restart at frame 150 cannot change it.
        if (died == 0 && s.Result().outcome == RunOutcome::Died) {
            died = s.Result().frame;
        }
        if (panel == 0 && Shown(s, "Canvas/LosePanel")) {
            panel = frame;
        }
    };
    RunOptions options;
    // Starting with a level number skips the menu, so the first screen is already the play screen.
    // Number 4 also shows that Restart keeps the level instead of falling back to the first.
    options.level = 4;
    Run(options, {"5 press Right", "40 release Right", "150 click Canvas/LosePanel/Box/Restart"},
        160, check, level.string());
    // Without this, a run in which nobody died would go on to compare the panel with frame 61.
    ASSERT_GT(died, 0);
    EXPECT_EQ(panel, died + 61);
    ASSERT_EQ(screens.size(), 2u) << "the same level again";
    EXPECT_EQ(screens[1].screen, "PlayScene");
    EXPECT_EQ(screens[1].level, 4);
}

TEST_F(MenuFlow, AWonLevelIsStillOpenWhenTheProgramStartsAgain) {
    RunOptions first;
    first.level = 1;
    // Won in frame 73, five plus 68. The run stops at 80, long before the win panel would come up
    // at 134, so the progress has to be stored without the panel. The release at 100 is never
    // reached and Right stays held to the end.
    Run(first, {"5 press Right", "100 release Right"}, 80);  // ends 7 frames after the win
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "data" / "prefs.json"));

    // The program again, on its first screen: the main menu.
    bool continueShown = false;
    // The three flags start with the opposite of what is expected, so a check that never ran would
    // fail the test.
    bool levelTwoOpen = false;
    bool levelThreeOpen = true;
    Run({}, {"20 click Canvas/Menu/Play"}, 30, [&](GameSession& s, std::int64_t frame) {
        if (frame == 10) {
            continueShown = Shown(s, "Canvas/Menu/Continue");
        }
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
    std::ofstream(data / "prefs.json") << R"({"text": {"sound_state": "False"}})";
    for (bool startOnMenu : {false, true}) {
        SCOPED_TRACE(startOnMenu ? "main menu" : "play screen");
        RunOptions options;
        if (!startOnMenu) {
            options.level = 3;
        }
        // One volume per frame, read after the frame. Comparing with three zeros also proves that
        // all three frames ran and that the very first one was already silent.
        std::vector<float> volumes;
        Run(options, {}, 3, [&](GameSession& session, std::int64_t) {
            volumes.push_back(AudioListener::Of(session.GetEngine().GetScene()).GetVolume());
        });
        EXPECT_EQ(volumes, (std::vector<float>{0, 0, 0}));
    }
}

// "My levels": the level files of the data folder, as the editor saves them.
class MyLevelsFlow : public MenuFlow {
  protected:
    // Page names count from 1 while PageShown counts from 0, so this page is number 3 in the
    // checks.
    static constexpr const char* kPage = "Canvas/Pager/Content/Page 4";
    static constexpr const char* kRows = "Canvas/Pager/Content/Page 4/List/Content/";

    std::filesystem::path Data() {
        std::filesystem::create_directories(temp.Path() / "data");
        return temp.Path() / "data";
    }
    // A level file written as the editor's Save writes it.
    void SaveLevel(const std::filesystem::path& file, const std::string& levelFile = kCorridor) {
        // Parsed and written again rather than copied, so the file has the form LevelFile::Write
        // gives it. The source must be readable, as the result of ReadText is used unchecked.
        std::ofstream(file) << LevelFile::Write(
            LevelFile::Parse(*Files::ReadText(levelFile), levelFile));
    }
    static std::string TextOf(GameSession& s, const std::string& path) {
        GameObject* o = s.GetEngine().GetScene().Find(path);
        // A missing object gives a text naming its path, so a failed comparison shows which object
        // was not there instead of crashing. An object that is found must have a Text component.
        return o != nullptr ? o->GetComponent<Text>()->GetText() : "(none: " + path + ")";
    }
    static int PageShown(GameSession& s) {
        return s.GetEngine()
            .GetScene()
            .Find("Canvas/Pager")
            ->GetComponent<MySnapRect>()
            ->GetCurrentPage();
    }
    std::vector<std::string> ScreenNames() const {
        std::vector<std::string> names;
        for (const Step& step : screens) {
            names.push_back(step.screen);
        }
        return names;
    }
    // From the main menu to the list: Play, then the next page three times.
    static std::vector<std::string> ToMyLevels() {
        // The last click is in frame 60, and the tests that use these steps add their own from
        // frame 90 on.
        return {"10 click Canvas/Menu/Play", "20 click Canvas/Next", "40 click Canvas/Next",
                "60 click Canvas/Next"};
    }
};

TEST_F(MyLevelsFlow, ASavedLevelIsListedPlayedWonAndShowsItsBestTimeAlsoAfterARestart) {
    SaveLevel(Data() / "corridor.json");
    // Cut off in the middle of the JSON, to get a file that is listed but cannot be played.
    std::ofstream(Data() / "broken.json") << "{\"mapCenter\": [";
    const std::string corridorRow = std::string(kRows) + "Row 1/";
    std::string bestAfterWin;
    auto check = [&](GameSession& s, std::int64_t frame) {
        if (frame == 85) {
            EXPECT_EQ(PageShown(s), 3);
            EXPECT_EQ(TextOf(s, std::string(kRows) + "Row 0/Name"), "broken");
            EXPECT_TRUE(TextOf(s, std::string(kRows) + "Row 0/Details").starts_with("Damaged: "))
                << TextOf(s, std::string(kRows) + "Row 0/Details");
            EXPECT_FALSE(Shown(s, std::string(kRows) + "Row 0/Play")) << "a damaged level";
            EXPECT_TRUE(Shown(s, std::string(kRows) + "Row 0/Delete"));
            EXPECT_EQ(TextOf(s, corridorRow + "Name"), "corridor");
            EXPECT_EQ(TextOf(s, corridorRow + "Details"), "7 × 3 tiles, 25 objects");
            EXPECT_EQ(TextOf(s, corridorRow + "Best"), "Not won yet");
        }
        if (frame == 110) {
            EXPECT_EQ(TextOf(s, "Canvas/LevelName"), "corridor");
        }
        if (frame == 240) {
            EXPECT_TRUE(Shown(s, "Canvas/WinPanel/Box/Next")) << "the way back to the list";
        }
        if (frame == 270) {
            EXPECT_EQ(s.GetEngine().CurrentScreenName(), "ChooseLevelScene");
            EXPECT_EQ(PageShown(s), 3) << "back on the list, not the numbered levels";
            bestAfterWin = TextOf(s, corridorRow + "Best");
            EXPECT_FALSE(Shown(s, "Canvas/Menu/Continue"));
        }
    };
    std::vector<std::string> steps = ToMyLevels();
    // Play at 90 and Right from 100 win the level in frame 168 and bring the panel in 229, so the
    // check at 240 and the click on Next at 250 both find it open.
    steps.insert(steps.end(), {"90 click " + corridorRow + "Play", "100 press Right",
                               "180 release Right", "250 click Canvas/WinPanel/Box/Next"});
    Run({}, steps, 270, check);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"MainMenu", "ChooseLevelScene", "PlayScene",
                                                       "ChooseLevelScene"}));
    // A player level's win opens no numbered level.
    EXPECT_EQ(PrefsManager::LoadStored().lastCompletedLevel, 1);

    // The record is in the file under the level's own key (a fresh read of it finds it, as
    // the program started again would), and it is what the list showed.
    const PlayerLevel corridor = PlayerLevels::Read("corridor.json");
    const std::optional<LevelTime> stored = LevelRecords().Best(corridor.recordKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_GT(stored->frames, 60) << "the walk through the corridor";
    EXPECT_EQ(bestAfterWin, "Best " + LevelRecords::FormatTime(stored->seconds));
    EXPECT_FALSE(LevelRecords().Best(1).has_value()) << "no numbered level's record";
}

TEST_F(MyLevelsFlow, ADroppedLevelFileIsCopiedInAndListedAndOtherFilesAreRefused) {
    const std::filesystem::path away = temp.Path() / "downloads";
    std::filesystem::create_directories(away);
    SaveLevel(away / "tower.json");
    // Its content is a valid level, so only the name can be the reason for refusing it; notes.json
    // below is the reverse, a free name with content that is no level.
    SaveLevel(away / "prefs.json");  // the name of the game's own settings file
    std::ofstream(away / "notes.json") << "shopping: eggs";
    // Put there beforehand so that the end of the test can tell whether the dropped file took its
    // place.
    std::ofstream(Data() / "prefs.json") << "{}";
    std::vector<std::string> messages;
    auto check = [&](GameSession& s, std::int64_t frame) {
        // Fifteen frames after each of the four drops. The first drop happens on the main menu, so
        // it also has to bring the player to the list.
        if (frame == 25 || frame == 45 || frame == 65 || frame == 85) {
            EXPECT_EQ(s.GetEngine().CurrentScreenName(), "ChooseLevelScene");
            EXPECT_EQ(PageShown(s), 3);
            messages.push_back(TextOf(s, std::string(kPage) + "/Message"));
        }
        if (frame == 85) {
            EXPECT_EQ(TextOf(s, std::string(kRows) + "Row 0/Name"), "tower");
            EXPECT_EQ(TextOf(s, std::string(kRows) + "Row 1/Name"), "tower-2");
            // Two rows in all: neither refused file is listed, and neither is the settings file
            // that lies in the same folder.
            EXPECT_EQ(s.GetEngine().GetScene().Find(std::string(kRows) + "Row 2"), nullptr);
        }
    };
    Run({},
        {"10 drop " + (away / "tower.json").string(), "30 drop " + (away / "tower.json").string(),
         "50 drop " + (away / "prefs.json").string(), "70 drop " + (away / "notes.json").string()},
        85, check);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "\u201ctower\u201d was added to My levels.");
    EXPECT_EQ(messages[1], "\u201ctower-2\u201d was added to My levels.");
    EXPECT_TRUE(messages[2].starts_with("\u201cprefs\u201d was not added: ")) << messages[2];
    EXPECT_NE(messages[2].find("a file of the game itself"), std::string::npos) << messages[2];
    EXPECT_TRUE(messages[3].starts_with("\u201cnotes\u201d was not added: line 1")) << messages[3];
    EXPECT_EQ(Files::ReadText(Data() / "prefs.json")->find("mapCenter"), std::string::npos)
        << "the settings are not replaced by a level";
    EXPECT_FALSE(std::filesystem::exists(Data() / "notes.json"));
}

TEST_F(MyLevelsFlow, DeletingAsksFirstAndOnlyTheConfirmationRemovesTheFileAndItsTimes) {
    SaveLevel(Data() / "corridor.json");
    SaveLevel(Data() / "maze.json");
    // Times won on the maze as it is and as it was before an edit, on the corridor, and on a
    // numbered level.
    SetDataFolderOverride(Data());
    // Read takes a bare file name, and no session has set the data folder yet, so the override has
    // to come first.
    const std::string mazeKey = PlayerLevels::Read("maze.json").recordKey;
    // A record key is made from the file's name and its content. The same name with other content
    // gives the key the maze would have had before an edit.
    const std::string oldMazeKey = PlayerLevels::RecordKey("maze.json", "{}");
    const std::string corridorKey = PlayerLevels::Read("corridor.json").recordKey;
    {
        // In a block of its own, so this object is gone before the session works with the same
        // records. The frame counts all differ, which lets the end of the test tell the surviving
        // records apart.
        LevelRecords records;
        ASSERT_TRUE(records.Record(mazeKey, 300, 1.0f / 60.0f));
        ASSERT_TRUE(records.Record(oldMazeKey, 400, 1.0f / 60.0f));
        ASSERT_TRUE(records.Record(corridorKey, 200, 1.0f / 60.0f));
        ASSERT_TRUE(records.Record(3, 500, 1.0f / 60.0f));
    }
    const std::string maze = std::string(kRows) + "Row 1/";
    auto check = [&](GameSession& s, std::int64_t frame) {
        if (frame == 95) {
            EXPECT_TRUE(Shown(s, "Canvas/Confirm"));
            EXPECT_EQ(TextOf(s, "Canvas/Confirm/Box/Question"),
                      "Delete the level \u201cmaze\u201d? This cannot be undone.");
        }
        if (frame == 105) {
            EXPECT_FALSE(Shown(s, "Canvas/Confirm")) << "kept";
            EXPECT_TRUE(std::filesystem::exists(Data() / "maze.json"));
            // A new LevelRecords made in the middle of the run, so the time is looked up in what
            // is stored and not in an object made before the question was asked.
            EXPECT_TRUE(LevelRecords().Best(mazeKey).has_value()) << "kept with its time";
        }
        if (frame == 130) {
            EXPECT_FALSE(Shown(s, "Canvas/Confirm"));
            EXPECT_EQ(TextOf(s, std::string(kPage) + "/Message"), "\u201cmaze\u201d was deleted.");
            EXPECT_EQ(s.GetEngine().GetScene().Find(maze), nullptr) << "one row fewer";
        }
    };
    std::vector<std::string> steps = ToMyLevels();
    // The same row is asked about twice: Keep at 100 must leave everything in place, and Delete at
    // 120 removes it. The checks come 5 to 10 frames after the clicks they belong to.
    steps.insert(steps.end(),
                 {"90 click " + maze + "Delete", "100 click Canvas/Confirm/Box/Keep",
                  "110 click " + maze + "Delete", "120 click Canvas/Confirm/Box/Delete"});
    Run({}, steps, 130, check);
    EXPECT_FALSE(std::filesystem::exists(Data() / "maze.json"));
    EXPECT_TRUE(std::filesystem::exists(Data() / "corridor.json"));
    // The list screen was entered only once, so the row disappeared from the open screen without
    // that screen being entered again.
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"MainMenu", "ChooseLevelScene"}));
    // The records file, read afresh as the next start of the game reads it.
    const LevelRecords after;
    EXPECT_FALSE(after.WasDamaged());
    EXPECT_FALSE(after.Best(mazeKey).has_value());
    EXPECT_FALSE(after.Best(oldMazeKey).has_value()) << "every content the file has had";
    ASSERT_TRUE(after.Best(corridorKey).has_value());
    EXPECT_EQ(after.Best(corridorKey)->frames, 200);
    ASSERT_TRUE(after.Best(3).has_value());
    EXPECT_EQ(after.Best(3)->frames, 500);
}

}  // namespace
}  // namespace tarn::test
