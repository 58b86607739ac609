/*
 * Builds only the win, lose and pause panels with the systems they need, then plays the level's
 * part by sending events and stepping frames. A win or death event starts a one-second wait before
 * its panel shows, while progress goes to the store at once. The store and the current level are
 * static or outlive the scene, so each test sets them before the build. Button methods are called
 * directly, and the screen they ask for is read as pending, before any frame switches to it.
 */
#include <gtest/gtest.h>

#include "core/messaging/EventId.h"
#include "game/audio/SoundId.h"
#include "game/level/MapInitializer.h"
#include "game/menus/LoosePanel.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/WinLevelPanel.h"
#include "game/support/GameSceneFixture.h"

namespace tarn {
namespace {

// The play screen's panels around a level that is not there: the tests send what the level
// would send.
class PlayPanels : public test::MenuFixture {
  protected:
    // The three panels start inactive, so a later Shown can only come from the code under test.
    // The Systems object carries the updaters that drive events and timed jobs, and the
    // PrefsManager that reads the stored progress, which is why StoreProgress has to come before
    // this call.
    void BuildPanels() {
        Build(nlohmann::json::parse(R"([
          { "name": "Systems", "components": [
              {"type": "KelEventUpdater"}, {"type": "JobExecutorUpdater"}, {"type": "PrefsManager"} ] },
          { "name": "Canvas", "components": [ {"type": "Canvas"} ], "children": [
            { "name": "Win", "active": false, "components": [
                {"type": "RectTransform"},
                {"type": "WinLevelPanel", "NextLevelButton": "Canvas/Win/Next",
                 "GameCompletedText": "Canvas/Win/Completed"} ],
              "children": [
                { "name": "Next", "components": [
                    {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"} ] },
                { "name": "Completed", "components": [ {"type": "RectTransform"}, {"type": "Text"} ] } ] },
            { "name": "Lose", "active": false,
              "components": [ {"type": "RectTransform"}, {"type": "LoosePanel"} ] },
            { "name": "Pause", "active": false,
              "components": [ {"type": "RectTransform"}, {"type": "PauseMenu"} ] },
            { "name": "PauseButton", "components": [
                {"type": "RectTransform", "sizeDelta": [96, 96]}, {"type": "Image"},
                {"type": "Button"}, {"type": "PauseMenuButton"} ] } ] }
        ])"));
    }
    // Sends without a delay, so consumers have run by the time the call returns and a test can
    // check the effects without a frame.
    template <class Key>
    void Send(const Key& id) {
        KelEventSystem::Instance().SendEvent(id);
    }
};

TEST_F(PlayPanels, TheWinPanelComesOnTheFirstFrameAfterOneSecondWithTheNextLevelOrTheEnd) {
    struct Case {
        int level;
        int progress;  // stored before the win
        bool nextLevelOffered;
    };
    // Progress is one past the highest level won, so 31 means all 30 are won. Winning 12 at
    // progress 12 raises it to 13 and offers level 13. At {5, 31} there is a level 6, yet the end
    // text shows because nothing is left to win; at {30, 1} much is left, but no level follows 30.
    const Case cases[] = {
        {12, 12, true},   // the usual first win
        {29, 29, true},   // the first win of the next-to-last level still leads to the last
        {29, 30, true},   // and so does winning it again
        {30, 30, false},  // the last level: the game is completed
        {5, 31, false},   // any level once everything is won
        {30, 1, false},   // the last level played straight away: nothing comes after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", progress " +
                     std::to_string(c.progress));
        Restart();
        StoreProgress(c.progress);
        CurrentGameState::SetCurrentLevelId(c.level);
        BuildPanels();
        // The recorder has to exist before the win is sent, since StopSound goes out during that
        // call.
        test::EventRecorder events;

        Send(EventId::GoToWinState);
        ASSERT_EQ(events.Count(EventId::StopSound), 1);
        EXPECT_EQ(events.Payloads(EventId::StopSound)[0].As<Guid>(), SoundId::PlayerMove);
        // A frame lasts 1/16 s, which a float holds exactly, so 16 frames add up to 1.0 without
        // rounding and the next makes 1.0625. With another step the boundary check could tip
        // either way.
        Frame(16);
        EXPECT_FALSE(Shown("Canvas/Win")) << "exactly one second is not yet more than one";
        Frame();
        ASSERT_TRUE(Shown("Canvas/Win"));
        EXPECT_EQ(Shown("Canvas/Win/Next"), c.nextLevelOffered);
        EXPECT_EQ(Shown("Canvas/Win/Completed"), !c.nextLevelOffered);
    }
}

TEST_F(PlayPanels, AWinRaisesTheProgressAndWritesItToTheStoreAtOnce) {
    StoreProgress(1);
    CurrentGameState::SetCurrentLevelId(1);
    BuildPanels();
    Send(EventId::GoToWinState);
    // Written and flushed before the screen ends: a crash now keeps the win.
    auto written = store->Flushed().find(PrefsManager::LastCompletedLevel);
    // Looks at the flushed values, not the current ones, so a value that was set but not yet
    // flushed would fail here. The assert also guards the dereference of the iterator below.
    ASSERT_NE(written, store->Flushed().end());
    EXPECT_EQ(std::get<std::int32_t>(written->second), 2);

    CurrentGameState::SetCurrentLevelId(1);
    Send(EventId::GoToWinState);  // a lower level won again changes nothing
    EXPECT_EQ(store->GetInt(PrefsManager::LastCompletedLevel), 2);
}

TEST_F(PlayPanels, WinningALevelFileFromOutsideTheCatalogueOpensNothing) {
    StoreProgress(3);
    // Level 5 lies above the stored 3, so a win counted for the catalogue level would show as a
    // raised progress.
    CurrentGameState::SetCurrentLevelId(5);
    MapInitializer::SetLevelFileOverride(std::filesystem::path("/tmp/sketch.json"));
    BuildPanels();
    Send(EventId::GoToWinState);
    // The override is static, so it is cleared before the check and cannot leak into a later test.
    MapInitializer::SetLevelFileOverride(std::nullopt);
    EXPECT_EQ(store->GetInt(PrefsManager::LastCompletedLevel), 3);
}

TEST_F(PlayPanels, TheLosePanelComesOneSecondAfterADeathAndTheLevelRunsOnBehindThePause) {
    BuildPanels();
    // Pausing comes before the death, so the whole second of waiting is spent with the pause panel
    // open.
    Tap("Canvas/PauseButton");
    EXPECT_TRUE(Shown("Canvas/Pause")) << "the pause panel opens in the frame of the click";
    EXPECT_FALSE(Shown("Canvas/Lose"));

    Send(EventId::PlayerDie);
    Frame(16);
    EXPECT_FALSE(Shown("Canvas/Lose"));
    Frame();
    EXPECT_TRUE(Shown("Canvas/Lose")) << "timers keep running while the game is paused";
}

TEST_F(PlayPanels, PanelButtonsPlayTheClickAndGoWhereTheySay) {
    CurrentGameState::SetCurrentLevelId(12);
    BuildPanels();
    struct Case {
        std::function<void()> press;
        int level;
        std::string screen;
    };
    // The lambdas below capture these pointers by reference. Each pass destroys the panels and
    // builds new ones, and assigning the new addresses here is what keeps the later cases from
    // calling into dead objects.
    auto* win = Get<WinLevelPanel>("Canvas/Win");
    auto* lose = Get<LoosePanel>("Canvas/Lose");
    auto* pause = Get<PauseMenu>("Canvas/Pause");
    const Case cases[] = {
        {[&] { lose->RestartLevel(); }, 12, "PlayScene"},
        {[&] { pause->RestartLevel(); }, 12, "PlayScene"},
        {[&] { lose->GoToMainMenu(); }, 12, "MainMenu"},
        {[&] { pause->GoToMainMenu(); }, 12, "MainMenu"},
        {[&] { win->NextLevel(); }, 13, "PlayScene"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case starts its count at zero, so exactly one click is expected
        // per press.
        test::EventRecorder events;
        c.press();
        ASSERT_EQ(events.Count(EventId::PlaySound), 1);
        EXPECT_EQ(events.Payloads(EventId::PlaySound)[0].As<Guid>(), SoundId::ButtonClick);
        // Restart and main menu leave level 12 alone; only NextLevel moves it, from 12 to 13.
        EXPECT_EQ(CurrentGameState::CurrentLevelId(), c.level);
        EXPECT_EQ(KelEventSystem::Instance().ProducerCount(), 0u) << "the bus is emptied at once";
        EXPECT_EQ(engine->PendingScreenName(), c.screen);
        // Back to a play screen of level 12 with its panels.
        Restart();
        // Set again on every pass, because a press may have changed the level and the panels are
        // built for the current one.
        CurrentGameState::SetCurrentLevelId(12);
        BuildPanels();
        win = Get<WinLevelPanel>("Canvas/Win");
        lose = Get<LoosePanel>("Canvas/Lose");
        pause = Get<PauseMenu>("Canvas/Pause");
    }
    // The click sound alone must not ask for a screen, unlike the presses above, which play it and
    // then leave.
    test::EventRecorder events;
    pause->PlayClickSound();
    EXPECT_EQ(events.Count(EventId::PlaySound), 1);
    EXPECT_EQ(engine->HasPendingScreen(), false);
}

}  // namespace
}  // namespace tarn
