/*
 * Checks how best level times are kept in a JSON file in the data folder and how a play-screen
 * timer feeds them. The records tests write through one LevelRecords and read back through a fresh
 * one, so a value has to survive the trip to the file. The timer tests drive an Engine frame by
 * frame and send events through the process-wide KelEventSystem, which is why that fixture clears
 * shared state on both sides of a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <filesystem>
#include <fstream>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Files.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTimer.h"
#include "game/level/MapInitializer.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

class LevelRecordsTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return _data.Path() / "level_records.json"; }
    std::string FileText() const { return Files::ReadText(File()).value_or("<no file>"); }
    void WriteFile(const std::string& text) const {
        std::ofstream(File(), std::ios::binary) << text;
    }

    // The file path is built from this folder at each call, so a LevelRecords made inside a test
    // finds the file the helpers wrote.
    test::ScopedDataFolder _data;
};

TEST_F(LevelRecordsTest, KeepsTheBestWinOfEachLevel) {
    LogCapture log;
    LevelRecords records;
    EXPECT_FALSE(records.Best(3));
    EXPECT_FALSE(records.WasDamaged());
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_TRUE(_data.Names().empty()) << "nothing is written before the first win";

    EXPECT_TRUE(records.Record(3, 1520, 1.0f / 60));
    // 1520 frames at 1/60 s are 25.333 s, and the file holds that as 25333 whole milliseconds
    // beside the frame count.
    EXPECT_EQ(records.Best(3), (LevelTime{1520, 25.333}));
    EXPECT_EQ(
        FileText(),
        R"({"bestFrames":{"keyType":"int","valueType":"int","data":[{"key":"3","value":"1520"}]},)"
        R"("bestMilliseconds":{"keyType":"int","valueType":"int","data":[{"key":"3","value":"25333"}]}})");

    EXPECT_FALSE(records.Record(3, 1600, 1.0f / 60)) << "slower";
    EXPECT_FALSE(records.Record(3, 1520, 1.0f / 60)) << "as fast";
    // Seconds decide, not frames: 700 frames at 1/30 s are 23.333 s, which beats the 25.333 s of
    // 1520 frames at 1/60 s.
    EXPECT_TRUE(records.Record(3, 700, 1.0f / 30)) << "faster in seconds, though more frames";
    EXPECT_TRUE(records.Record(12, 90, 0.5f));
    // Zero frames or a zero frame length give no usable time, so both are refused and level 4 must
    // still have no best after the reread.
    EXPECT_FALSE(records.Record(4, 0, 1.0f / 60));
    EXPECT_FALSE(records.Record(4, 10, 0.0f));

    LevelRecords reread;
    EXPECT_EQ(reread.Best(3), (LevelTime{700, 23.333}));
    EXPECT_EQ(reread.Best(12), (LevelTime{90, 45.0}));
    EXPECT_FALSE(reread.Best(4));
    EXPECT_FALSE(reread.Record(3, 700, 1.0f / 30)) << "a time read back is not beaten by itself";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LevelRecordsTest, ADamagedFileIsReportedAndSetAsideAtTheNextWin) {
    // One way of failing each: cut-off JSON, a wrong top-level type, a value that is no number,
    // frames without their milliseconds, and a field of the wrong kind.
    const char* damaged[] = {
        "{\"bestFrames\": ",
        "[1, 2]",
        R"({"bestFrames":{"keyType":"int","valueType":"int","data":[{"key":"3","value":"many"}]}})",
        R"({"bestFrames":{"keyType":"int","valueType":"int","data":[{"key":"3","value":"9"}]}})",
        R"({"bestFrames":"soon"})",
    };
    // Each damaged file is kept under a name of its own, never over an older damaged copy.
    std::vector<std::string> kept;
    for (const char* text : damaged) {
        // The size is read before the push, so the first copy ends in ".damaged" and the later
        // ones in ".damaged-2" up to ".damaged-5".
        kept.push_back(File().string() + ".damaged" +
                       (kept.empty() ? "" : "-" + std::to_string(kept.size() + 1)));
        // This overwrites the good file that the previous round's win left, so each round starts
        // from damage again.
        WriteFile(text);
        LogCapture log;
        LevelRecords records;
        EXPECT_TRUE(records.WasDamaged()) << text;
        EXPECT_TRUE(records.All().empty()) << text;
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, File().string())) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "goes on without them"));
        EXPECT_EQ(FileText(), text) << "reading changes nothing";

        // The win is what moves the damaged text aside and writes a new file in its place; until
        // then the file on disk is untouched.
        EXPECT_TRUE(records.Record(5, 60, 1.0f / 60));
        EXPECT_EQ(Files::ReadText(kept.back()), std::string(text));
        EXPECT_EQ(LevelRecords().Best(5), (LevelTime{60, 1.0}));
    }
    // A second pass after all five rounds catches a later copy that landed on an earlier one,
    // which the check inside the loop would miss.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(Files::ReadText(kept[i]), std::string(damaged[i])) << kept[i];
    }
}

TEST_F(LevelRecordsTest, AFileThatCannotBeWrittenKeepsTheRecordsForTheRun) {
    std::filesystem::create_directory(File());  // a folder stands where the file should be
    LogCapture log;
    LevelRecords records;
    EXPECT_TRUE(records.WasDamaged());
    // Drops what loading logged, so the error expected below can only come from the failed save.
    log.Clear();
    // The win still counts as a new best although saving fails, and it is answered from memory:
    // 100 frames of 0.1 s are 10 s.
    EXPECT_TRUE(records.Record(1, 100, 0.1f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level records cannot be saved"));
    EXPECT_EQ(records.Best(1), (LevelTime{100, 10.0}));
}

TEST_F(LevelRecordsTest, ForgettingAPlayerLevelTakesEveryTimeOfItsFileAndNothingElse) {
    LevelRecords mine;
    // Having nothing to forget is a success, not a failure, and must not create the file.
    EXPECT_TRUE(mine.ForgetPlayerLevel("maze.json"));
    EXPECT_TRUE(_data.Names().empty()) << "no time of it anywhere: nothing is written";

    ASSERT_TRUE(mine.Record("maze.json#00000000000000aa", 300, 1.0f / 60));
    // The name shares its beginning with maze.json, so this entry shows that the match is on the
    // whole file name before the '#', not on a prefix.
    ASSERT_TRUE(mine.Record("maze-2.json#00000000000000aa", 320, 1.0f / 60));
    ASSERT_TRUE(mine.Record(2, 100, 1.0f / 60));
    // Another copy of the game wins the maze as it was before an edit, after this one read
    // the file.
    ASSERT_TRUE(LevelRecords().Record("maze.json#00000000000000bb", 400, 1.0f / 60));

    EXPECT_TRUE(mine.ForgetPlayerLevel("maze.json"));
    const LevelRecords reread;
    // The same checks run on the object that did the forgetting and on one read from the file, so
    // memory and disk must agree. as_const gives both pointers one type, which the braced list
    // needs.
    for (const LevelRecords* records : {&std::as_const(mine), &reread}) {
        EXPECT_FALSE(records->Best("maze.json#00000000000000aa"));
        EXPECT_FALSE(records->Best("maze.json#00000000000000bb"));
        EXPECT_EQ(records->Best("maze-2.json#00000000000000aa"), (LevelTime{320, 5.333}));
        EXPECT_EQ(records->Best(2), (LevelTime{100, 1.667}));
    }
    // The records file stands alone: forgetting leaves no damaged copy or temporary file behind.
    EXPECT_EQ(_data.Names(), (std::set<std::string>{"level_records.json"}));
}

// The play screen's timer: from the player's first step to the win, recorded for levels of
// the game.
class LevelTimerTest : public LevelRecordsTest {
  protected:
    // Runs after the engine member is built but before Play adds the timer, so listeners left by
    // an earlier test go and the timer's own stay.
    LevelTimerTest() { KelEventSystem::Instance().ClearAll(); }
    ~LevelTimerTest() override {
        // The engine shuts down while the event system still holds its listeners; the statics are
        // reset last, as they would otherwise carry a level choice into the next test.
        engine.Shutdown();
        KelEventSystem::Instance().ClearAll();
        CurrentGameState::Reset();
        MapInitializer::SetLevelFileOverride(std::nullopt);
    }

    // The level puts the player at its start, `waitFrames` pass (the advert card, a look at
    // the map), then the player walks for `walkFrames` frames and the last step wins.
    LevelTimer* Play(int waitFrames, int walkFrames, float dt) {
        auto* timer = engine.GetScene().CreateObject("Level")->AddComponent<LevelTimer>();
        Vector2 position{2.0f, 3.0f};
        // Gives the timer its starting position, against which a later move counts as a step.
        Send(EventId::MovePlayer, position);
        for (int i = 0; i < waitFrames; ++i) {
            engine.Tick(dt);
            Send(EventId::MovePlayer, position);  // a ride back to the start is no step yet
        }
        for (int i = 0; i < walkFrames; ++i) {
            position.x += 0.1f;
            Send(EventId::MovePlayer, position);
            // The win goes out before its frame's tick. For 90 walking frames only 89 ticks lie
            // between first step and win, so the expected 90 includes the winning frame.
            if (i + 1 == walkFrames) {
                Send(EventId::GoToWinState);
            }
            engine.Tick(dt);
        }
        engine.Tick(dt);  // frames after the win do not count
        return timer;
    }
    template <class Key, class... Payload>
    static void Send(const Key& id, const Payload&... payload) {
        KelEventSystem::Instance().SendEvent(id, payload...);
    }

    // The engine is built from the registry, so the registry is declared first and destroyed last.
    ComponentRegistry registry;
    Engine engine{registry};
};

TEST_F(LevelTimerTest, AWinOfALevelOfTheGameIsRecordedFromTheFirstStep) {
    CurrentGameState::SetCurrentLevelId(4);
    // 120 waiting frames of 0.05 s are the six seconds left out; 90 walking frames make 4.5 s.
    LevelTimer* timer = Play(120, 90, 0.05f);
    EXPECT_TRUE(timer->Won());
    EXPECT_EQ(timer->Elapsed().frames, 90) << "the six seconds before the first step are not";
    // A tolerance is used because the seconds come from float frame lengths; the stored best
    // compares equal to 4.5.
    EXPECT_NEAR(timer->Elapsed().seconds, 4.5, 1e-4);
    EXPECT_TRUE(timer->NewBest());
    EXPECT_EQ(timer->Best(), (LevelTime{90, 4.5}));
    EXPECT_EQ(LevelRecords().Best(4), (LevelTime{90, 4.5}));
}

TEST_F(LevelTimerTest, ALevelFromAFileIsNotRecorded) {
    MapInitializer::SetLevelFileOverride(std::filesystem::path("/somewhere/level.json"));
    LevelTimer* timer = Play(0, 30, 0.05f);
    EXPECT_TRUE(timer->Won());
    // The timer still runs and sees the win; just the recording is left out, so there is no best
    // and no file.
    EXPECT_EQ(timer->Elapsed().frames, 30);
    EXPECT_FALSE(timer->Best());
    EXPECT_TRUE(_data.Names().empty());
}

}  // namespace
}  // namespace tarn
