/*
 * Drives the menu and play screens on the headless backend and checks what a player would see and
 * hear. A typical test stores a progress value, opens a screen, taps an object by its path, then
 * reads labels, sprites, recorded events or CurrentGameState. Tap and PressBack each run one
 * frame, in which a requested screen switch can already take effect, while calling Click on a
 * button runs none and leaves the switch pending. Progress is stored before the screen that reads
 * it opens, and tests that override the level file set it back to nullopt at their end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/messaging/EventId.h"
#include "core/ui/MySnapRect.h"
#include "engine/ui/Image.h"
#include "game/GameVersion.h"
#include "game/audio/SoundId.h"
#include "game/input/ViewMapButton.h"
#include "game/level/MapInitializer.h"
#include "game/menus/ChooseLevelButton.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/WinLevelPanel.h"
#include "game/support/GameSceneFixture.h"

namespace tarn {
namespace {

class MenuScreens : public test::MenuFixture {};

TEST_F(MenuScreens, TheScreensLoadWithoutFaults) {
    MapInitializer::SetLevelFileOverride(
        std::filesystem::path(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json"));
    for (const char* screen : {"MainMenu", "ChooseLevelScene", "PlayScene"}) {
        // One capture per screen, hiding the fixture's log of the same name, so a message is
        // reported against the screen that caused it.
        LogCapture log;
        Open(screen);
        for (const LogCapture::Line& line : log.Lines()) {
            EXPECT_NE(line.level, LogLevel::Error) << screen << ": " << line.text;
            EXPECT_NE(line.level, LogLevel::Warning) << screen << ": " << line.text;
        }
    }
    // The fixture's teardown does not call this, so the test itself makes later tests load
    // catalogue levels again.
    MapInitializer::SetLevelFileOverride(std::nullopt);
}

TEST_F(MenuScreens, TheContinueButtonIsShownOnlyWhileALevelIsLeftToContinueWith) {
    // The stored number acts as the highest open level, not the last one finished. With 30 levels,
    // 1 means nothing has been completed yet and 31 means that all of them have, so Continue is
    // hidden at both ends.
    const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {30, true}, {31, false}};
    for (auto [progress, shown] : cases) {
        SCOPED_TRACE("progress " + std::to_string(progress));
        // Comes before StoreProgress because the old screen may save its own preferences as it
        // ends, which could overwrite the number. The store itself outlives the restart.
        Restart();
        StoreProgress(progress);
        Open("MainMenu");
        EXPECT_EQ(Shown("Canvas/Menu/Continue"), shown);
        // The column closes up where Continue is hidden: Build sits one button below Play,
        // or two with Continue between them.
        VerticalLayoutGroup::RebuildAll(engine->GetScene());
        const float play = Get<RectTransform>("Canvas/Menu/Play")->GetScreenRect().Center().y;
        const float build = Get<RectTransform>("Canvas/Menu/Build")->GetScreenRect().Center().y;
        EXPECT_NEAR(std::abs(play - build), shown ? 160.0f : 80.0f, 0.5f);
    }
}

TEST_F(MenuScreens, ContinueStartsTheHighestOpenLevelAfterTheClick) {
    StoreProgress(5);
    Open("MainMenu");
    // Created after Open, so sounds sent while the menu loads are not counted.
    test::EventRecorder events;
    Tap("Canvas/Menu/Continue");
    // Asks for at least one sound because the play screen may already be running by the end of the
    // tap's frame and send its own; only the first must be the click. The assertion also keeps the
    // index below within range.
    ASSERT_GE(events.Count(EventId::PlaySound), 1);
    EXPECT_EQ(events.Payloads(EventId::PlaySound)[0].As<Guid>(), SoundId::ButtonClick);
    EXPECT_EQ(CurrentGameState::CurrentLevelId(), 5);
}

TEST_F(MenuScreens, OnlyOpenLevelsAreClickableAndTheRestLookLocked) {
    // Covers just the first level open, a mix on page 1, and every level open.
    for (int progress : {1, 5, 31}) {
        SCOPED_TRACE("progress " + std::to_string(progress));
        Restart();
        StoreProgress(progress);
        Open("ChooseLevelScene");
        for (int level = 1; level <= 30; ++level) {
            // Pages hold ten levels each: level 10 gives (10 - 1) / 10 + 1 = 1 and level 11 gives
            // 2.
            const std::string path = "Canvas/Pager/Content/Page " +
                                     std::to_string((level - 1) / 10 + 1) + "/Level " +
                                     std::to_string(level);
            auto* button = Get<Button>(path);
            ASSERT_NE(button, nullptr) << path;
            ASSERT_EQ(Get<ChooseLevelButton>(path)->LevelId, level);
            const bool open = level <= progress;
            EXPECT_EQ(button->interactable, open) << path;
            EXPECT_EQ(Get<Image>(path)->sprite,
                      open ? "Sprites/UI/level_unlocked" : "Sprites/UI/level_locked")
                << path;
            EXPECT_EQ(Shown(path + "/Number"), open) << path;
            EXPECT_EQ(Shown(path + "/LockedNumber"), !open) << "the number under the padlock";
            // Read for open levels too, where the label is hidden. Shown is also false for an
            // object that does not exist, so this proves that the label is there.
            EXPECT_EQ(Get<Text>(path + "/LockedNumber")->GetText(), std::to_string(level));
        }
    }
}

TEST_F(MenuScreens, ALevelButtonStartsItsLevelAndALockedOneShakesWithTheClick) {
    StoreProgress(5);
    Open("ChooseLevelScene");
    // The first locked level at progress 5, on the page that is in view when the screen opens.
    const std::string locked = "Canvas/Pager/Content/Page 1/Level 6";
    const Vector2 rest = Get<RectTransform>(locked)->anchoredPosition;
    {
        // Scoped to this block, so the recorder made further down starts from zero for the open
        // level.
        test::EventRecorder events;
        Tap(locked);
        ASSERT_EQ(events.Count(EventId::PlaySound), 1);
        EXPECT_EQ(events.Payloads(EventId::PlaySound)[0].As<Guid>(), SoundId::ButtonClick);
    }
    EXPECT_EQ(engine->PendingScreenName(), "");
    EXPECT_EQ(CurrentGameState::CurrentLevelId(), 22) << "the level of a fresh run";
    float widest = 0.0f;
    // Four frames are a quarter of a second. The largest offset is kept because a shake passes
    // through its rest position, where a single sample could read zero.
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        const Vector2 at = Get<RectTransform>(locked)->anchoredPosition;
        EXPECT_EQ(at.y, rest.y);
        widest = std::max(widest, std::abs(at.x - rest.x));
    }
    EXPECT_GT(widest, 4.0f) << "the button shakes";
    // RunFor goes one frame past the time it is given, so the shake is over even without counting
    // the frames above.
    RunFor(ChooseLevelButton::ShakeSeconds);
    EXPECT_EQ(Get<RectTransform>(locked)->anchoredPosition, rest) << "and comes to rest";
    EXPECT_FALSE(Get<ChooseLevelButton>(locked)->IsShaking());

    test::EventRecorder events;
    // Taps land at the end of input, so the switch the click asks for is still pending.
    Get<Button>("Canvas/Pager/Content/Page 1/Level 4")->Click();
    EXPECT_EQ(events.Count(EventId::PlaySound), 1);
    EXPECT_EQ(CurrentGameState::CurrentLevelId(), 4);
    EXPECT_EQ(engine->PendingScreenName(), "PlayScene");
}

TEST_F(MenuScreens, PlayLeadsToTheLevelChoiceAndTheBackKeyLeadsBack) {
    Open("MainMenu");
    PressBack();
    EXPECT_EQ(ScreenAfterFrame(), "MainMenu") << "the main menu has no way back";

    test::EventRecorder events;
    Tap("Canvas/Menu/Play");
    EXPECT_EQ(events.Count(EventId::PlaySound), 1);
    EXPECT_EQ(engine->CurrentScreenName(), "ChooseLevelScene");

    // Drops the click of the Play button, so the zero below speaks for the back key alone.
    events.Clear();
    PressBack();
    EXPECT_EQ(engine->CurrentScreenName(), "MainMenu");
    EXPECT_EQ(events.Count(EventId::PlaySound), 0) << "the back key makes no sound";

    Frame();  // the menu as the player sees it, Continue hidden
    Tap("Canvas/Menu/Play");
    Tap("Canvas/Back");
    EXPECT_EQ(engine->CurrentScreenName(), "MainMenu") << "the on-screen back button";
}

TEST_F(MenuScreens, ExitQuitsAndShareHandsOverTheStoreLink) {
    Open("MainMenu");
    test::EventRecorder events;
    Tap("Canvas/Menu/Share");
    EXPECT_EQ(events.Count(EventId::PlaySound), 0) << "sharing makes no click";
    // This is the AppUrl that the fixture puts into GameSettings.
    EXPECT_EQ(backend.platform.ClipboardText(), "https://store.example/tarnhollow");
    EXPECT_FALSE(engine->IsQuitRequested());

    Tap("Canvas/Menu/Exit");
    // The count was not cleared after Share, so exactly one sound belongs to Exit.
    EXPECT_EQ(events.Count(EventId::PlaySound), 1);
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(MenuScreens, ShareSaysForAMomentThatTheLinkIsCopiedInEveryLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB.UTF-8", "Link copied to the clipboard"},
        {"ru_RU.UTF-8", "Ссылка скопирована в буфер обмена"},
        {"de_DE.UTF-8", "Link in die Zwischenablage kopiert"},
        {"es_ES.UTF-8", "Enlace copiado al portapapeles"},
        {"fr_FR.UTF-8", "Lien copié dans le presse-papiers"},
        {"it_IT.UTF-8", "Link copiato negli appunti"},
    };
    for (auto [locale, note] : cases) {
        SCOPED_TRACE(locale);
        Restart();
        // Must follow Restart, which sets the device language back to English.
        DeviceLanguage::SetOverride(locale);
        Open("MainMenu");
        Frame();
        EXPECT_FALSE(Shown("Canvas/ShareNote"));
        Tap("Canvas/Menu/Share");
        ASSERT_TRUE(Shown("Canvas/ShareNote"));
        EXPECT_EQ(Get<Text>("Canvas/ShareNote")->GetText(), note);
        // 2.5 seconds at 16 frames a second make 40 frames, and RunFor adds one more.
        RunFor(2.5f);
        EXPECT_FALSE(Shown("Canvas/ShareNote")) << "gone after a moment";
    }

    // A clipboard that does not take the link: no note that says it does.
    struct NoClipboard : NullPlatformServices {
        void SetClipboardText(const std::string&) override {}
    } platform;
    Restart();
    Backend::Install(nullptr, nullptr, nullptr, &platform);
    Open("MainMenu");
    Tap("Canvas/Menu/Share");
    EXPECT_FALSE(Shown("Canvas/ShareNote"));
    // Puts the fixture's services back before the local platform object is destroyed; otherwise
    // the backend would keep a pointer to it while the engine shuts down.
    backend.Install();
}

TEST_F(MenuScreens, TheMainMenuShowsTheGamesVersionInItsCorner) {
    Open("MainMenu");
    Frame();
    ASSERT_TRUE(Shown("Canvas/Version"));
    EXPECT_EQ(Get<Text>("Canvas/Version")->GetText(), std::string("v") + GameVersion());
    const Rect corner = Get<RectTransform>("Canvas/Version")->GetScreenRect();
    // The screen is 1280 wide, so the whole label lies in the right half. Screen y grows upwards,
    // which makes a small y the bottom.
    EXPECT_GT(corner.x, 640.0f) << "on the right";
    EXPECT_LT(corner.y, 100.0f) << "at the bottom";
}

TEST_F(MenuScreens, TheSoundSwitchTurnsOverAndIsStoredWhenTheScreenEnds) {
    Open("MainMenu");
    EXPECT_EQ(Get<Image>("Canvas/Sound/Icon")->sprite, "Sprites/UI/icon_sound_on");

    // The click is heard before the sound goes off.
    float volumeAtClick = -1;
    KelEventSystem::Instance().AddEventConsumer(EventId::PlaySound,
                                                [&] { volumeAtClick = Listener().GetVolume(); });
    Tap("Canvas/Sound");
    EXPECT_EQ(volumeAtClick, 1.0f);
    EXPECT_EQ(Listener().GetVolume(), 0.0f);
    EXPECT_EQ(backend.audio.MasterVolume(), 0.0f);
    EXPECT_EQ(Get<Image>("Canvas/Sound/Icon")->sprite, "Sprites/UI/icon_sound_off");

    Tap("Canvas/Sound");
    EXPECT_EQ(Listener().GetVolume(), 1.0f);
    // The third tap leaves the sound off again. The tap on Play then ends the menu, which is when
    // the state reaches the store, and the next screen has to pick it up from there.
    Tap("Canvas/Sound");
    Tap("Canvas/Menu/Play");
    EXPECT_EQ(store->GetString(PrefsManager::SoundState), "False");
    EXPECT_EQ(Listener().GetVolume(), 0.0f) << "the level choice keeps the sound off";
}

TEST_F(MenuScreens, ALevelFileFromOutsideTheCatalogueGoesByItsNameAndHasNoNextLevel) {
    MapInitializer::SetLevelFileOverride(
        std::filesystem::path(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json"));
    StoreProgress(31);  // not the game's end either
    Open("PlayScene");
    EXPECT_EQ(Get<Text>("Canvas/LevelName")->GetText(), "corridor.json");

    KelEventSystem::Instance().SendEvent(EventId::GoToWinState);
    // The win panel does not open with the event but some time after it, so the test lets a second
    // of game time pass.
    RunFor(1.0f);
    ASSERT_TRUE(Shown("Canvas/WinPanel"));
    EXPECT_FALSE(Shown("Canvas/WinPanel/Box/Next"));
    EXPECT_FALSE(Shown("Canvas/WinPanel/Box/Completed"));
    const int current = CurrentGameState::CurrentLevelId();
    // Called directly, since the Next button is hidden and cannot be tapped. The level id must
    // stay as it was.
    Get<WinLevelPanel>("Canvas/WinPanel")->NextLevel();
    EXPECT_EQ(CurrentGameState::CurrentLevelId(), current) << "no catalogue level follows";

    Tap("Canvas/WinPanel/Box/Restart");
    EXPECT_EQ(ScreenAfterFrame(), "PlayScene");
    Frame();
    EXPECT_EQ(Get<Text>("Canvas/LevelName")->GetText(), "corridor.json") << "the same file again";
    EXPECT_TRUE(Get<MapInitializer>("Level")->Loaded());
    MapInitializer::SetLevelFileOverride(std::nullopt);
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

TEST_F(MenuScreens, TheLevelChoiceTurnsItsPagesWithTheButtonsAndDots) {
    StoreProgress(31);
    Open("ChooseLevelScene");
    // The pager counts pages from 0 while the dots are named from 1, so the dot "Page 2" goes with
    // index 1.
    auto* pager = Get<MySnapRect>("Canvas/Pager");
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->GetPageCount(), 4) << "three pages of levels and My levels";
    EXPECT_FALSE(Get<Button>("Canvas/Previous")->interactable) << "on the first page";
    EXPECT_EQ(Get<Image>("Canvas/Pages/Page 1")->sprite, "Sprites/UI/dot_on");

    Tap("Canvas/Next");
    // Gives the pager time to finish its slide before the page is read or another button is
    // tapped.
    RunFor(1.0f);
    EXPECT_EQ(pager->GetCurrentPage(), 1);
    EXPECT_EQ(Get<Image>("Canvas/Pages/Page 2")->sprite, "Sprites/UI/dot_on");
    Tap("Canvas/Pages/Page 3");
    RunFor(1.0f);
    EXPECT_EQ(pager->GetCurrentPage(), 2);
    Tap("Canvas/Pages/Page 4");
    RunFor(1.0f);
    EXPECT_EQ(pager->GetCurrentPage(), 3);
    EXPECT_FALSE(Get<Button>("Canvas/Next")->interactable) << "on the last page";
    Tap("Canvas/Previous");
    RunFor(1.0f);
    // Index 2 is the page with levels 21 to 30, which the tap on level 25 below needs in view.
    EXPECT_EQ(pager->GetCurrentPage(), 2);

    // The page in view takes the touches: level 25 sits where level 5 sat.
    Tap("Canvas/Pager/Content/Page 3/Level 25");
    EXPECT_EQ(CurrentGameState::CurrentLevelId(), 25);
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

TEST_F(MenuScreens, TheBackKeyOnEachScreen) {
    MapInitializer::SetLevelFileOverride(
        std::filesystem::path(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json"));
    // Each pair is the screen to open and the screen expected after the back key. The cases share
    // one engine, but Open loads its screen directly, so none depends on where the one before it
    // ended.
    const std::pair<const char*, const char*> cases[] = {
        {"MainMenu", "MainMenu"},
        {"ChooseLevelScene", "MainMenu"},
        {"PlayScene", "PlayScene"},  // the back key pauses the level; see the play keys
    };
    for (auto [screen, after] : cases) {
        SCOPED_TRACE(screen);
        Open(screen);
        Frame(3);
        PressBack();
        EXPECT_EQ(ScreenAfterFrame(), after);
    }
    MapInitializer::SetLevelFileOverride(std::nullopt);
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

// The play screen's keys: Escape and P pause and resume through the panel's own buttons, M
// switches the map view and R restarts; a key whose button lies under a panel does nothing.
TEST_F(MenuScreens, ThePlayScreensKeysWorkItsButtons) {
    MapInitializer::SetLevelFileOverride(
        std::filesystem::path(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json"));
    Open("PlayScene");
    Frame(3);
    // Runs the frame as well, so the key has been handled by the time the caller looks at the
    // screen.
    auto press = [this](KeyCode key) {
        backend.input.PushKeyPress(key);
        Frame();
    };
    // Each key is pressed twice, first to pause and then to resume, so both must work in both
    // directions and leave the panel closed for the next round.
    for (KeyCode key : {KeyCode::Escape, KeyCode::P}) {
        SCOPED_TRACE(int(key));
        press(key);
        EXPECT_TRUE(Shown("Canvas/PausePanel"));
        press(KeyCode::M);
        EXPECT_EQ(Get<ViewMapButton>("Canvas/MapView")->CurrentState(), ViewMapButtonState::Off)
            << "the map view button lies under the panel";
        press(key);
        EXPECT_FALSE(Shown("Canvas/PausePanel"));
        EXPECT_EQ(engine->CurrentScreenName(), "PlayScene") << "the level goes on";
    }
    // The same key that did nothing under the pause panel now switches the view, so the earlier
    // Off came from the panel and not from a dead key.
    press(KeyCode::M);
    EXPECT_EQ(Get<ViewMapButton>("Canvas/MapView")->CurrentState(), ViewMapButtonState::On);
    press(KeyCode::M);
    EXPECT_EQ(Get<ViewMapButton>("Canvas/MapView")->CurrentState(), ViewMapButtonState::Off);

    // Over the win panel the back key opens nothing; R restarts from anywhere.
    KelEventSystem::Instance().SendEvent(EventId::GoToWinState);
    // 1.2 seconds make 19 whole frames, and one more brings the run to 1.25 seconds, enough for
    // the win panel to open.
    RunFor(1.2f);
    ASSERT_TRUE(Shown("Canvas/WinPanel"));
    press(KeyCode::Escape);
    EXPECT_FALSE(Shown("Canvas/PausePanel"));
    // Pushed without the helper because ScreenAfterFrame runs the frame that handles the key.
    backend.input.PushKeyPress(KeyCode::R);
    EXPECT_EQ(ScreenAfterFrame(), "PlayScene");
    // The screen is called PlayScene before the restart too, so it is the closed win panel that
    // proves the reload.
    EXPECT_FALSE(Shown("Canvas/WinPanel")) << "the level started again";
    MapInitializer::SetLevelFileOverride(std::nullopt);
}

}  // namespace
}  // namespace tarn
