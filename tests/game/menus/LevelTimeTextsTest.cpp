// Times on the screens: the win panel's time and best, the best under each won level.
#include <gtest/gtest.h>

#include "core/messaging/EventId.h"
#include "game/level/LevelRecords.h"
#include "game/menus/MenuFixture.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

// Restart renews the engine but not `data`, so the times of one run are still there for the next
// run of the same test.
class LevelTimes : public test::MenuFixture {
  protected:
    // Plays level 1 of the game: waits two seconds at the start (as behind an advert card),
    // then walks right for `frames` frames and wins; the panel shows.
    void WinLevelOne(int frames, const char* language = "en_GB.UTF-8") {
        Restart();
        // This must follow Restart, which sets the language back to English.
        DeviceLanguage::SetOverride(language);
        CurrentGameState::SetCurrentLevelId(1);
        Open("PlayScene");
        // 32 frames of 1/16 s are the two seconds that must not show up in the time.
        Frame(32);
        const Vector2 right = Get<RectTransform>("Canvas/Controls/Right")->GetScreenRect().Center();
        backend.input.PushPointerDown(1, right);
        // With 40 asked for, 39 frames run before the win is sent, and the panel is still expected
        // to show 40 / 16 = 2.50 s.
        Frame(frames - 1);
        KelEventSystem::Instance().SendEvent(EventId::GoToWinState);
        backend.input.PushPointerUp(1, right);
        RunFor(1.0f);
        ASSERT_TRUE(Shown("Canvas/WinPanel"));
    }
    std::string TextOf(const std::string& path) { return Get<Text>(path)->GetText(); }

    test::ScopedDataFolder data;
};

TEST_F(LevelTimes, TheWinPanelShowsThisRunsTimeAndTheBest) {
    WinLevelOne(40);  // 40 frames of 1/16 s
    EXPECT_EQ(TextOf("Canvas/WinPanel/Box/Time"), "Your time: 0:02.50");
    EXPECT_EQ(TextOf("Canvas/WinPanel/Box/Best"), "A new best time!");

    // 56 / 16 = 3.50 s is slower than the first run, so the best stays at 2.50.
    WinLevelOne(56);
    EXPECT_EQ(TextOf("Canvas/WinPanel/Box/Time"), "Your time: 0:03.50");
    EXPECT_EQ(TextOf("Canvas/WinPanel/Box/Best"), "Best time: 0:02.50");

    WinLevelOne(24, "ru_RU.UTF-8");
    EXPECT_EQ(TextOf("Canvas/WinPanel/Box/Time"), "Ваше время: 0:01.50");
    EXPECT_EQ(TextOf("Canvas/WinPanel/Box/Best"), "Новый рекорд!");
    // A new LevelRecords object finds the best, so it was stored and not just kept by the screen.
    EXPECT_EQ(LevelRecords().Best(1), (LevelTime{24, 1.5}));
}

TEST_F(LevelTimes, TheLevelChoiceShowsTheBestUnderEveryWonLevel) {
    LevelRecords records;
    // 1000 / 16 = 62.5 s reads 1:02.50, and 2000 / 16 = 125 s reads 2:05.00.
    records.Record(1, 1000, 1.0f / 16);
    records.Record(3, 2000, 1.0f / 16);
    StoreProgress(4);
    Open("ChooseLevelScene");
    const std::string page = "Canvas/Pager/Content/Page 1/";
    ASSERT_TRUE(Shown(page + "Level 1/Best"));
    EXPECT_EQ(TextOf(page + "Level 1/Best"), "1:02.50");
    EXPECT_FALSE(Shown(page + "Level 2/Best")) << "open but not won";
    EXPECT_EQ(TextOf(page + "Level 3/Best"), "2:05.00");
    EXPECT_FALSE(Shown(page + "Level 4/Best"));
}

TEST(LevelRecordsFormat, MinutesSecondsAndHundredths) {
    EXPECT_EQ(LevelRecords::FormatTime(0), "0:00.00");
    EXPECT_EQ(LevelRecords::FormatTime(25.333), "0:25.33");
    // Rounding has to come before the split into minutes, or this would read 0:60.00.
    EXPECT_EQ(LevelRecords::FormatTime(59.999), "1:00.00");
    EXPECT_EQ(LevelRecords::FormatTime(605.25), "10:05.25");
}

}  // namespace
}  // namespace tarn
