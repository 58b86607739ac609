/*
 * Checks that coins are picked up as a side effect of asking whether the player can move, and that
 * the last one opens the door. Each test places objects, calls Start, then asks with the player's
 * rectangle and a probe ahead of it, and reads the sent events from the journal. Frame moves the
 * game on, which is when collected coins leave the container.
 */
#include <gtest/gtest.h>

#include "game/map/CoinObject.h"
#include "game/map/DoorObject.h"
#include "game/map/MapFixture.h"

namespace tarn::test {
namespace {

using Coins = MapFixture;

CoinCountDto* AskCoinCount() {
    return KelQuestionSystem::Instance().Question(QuestionId::CoinCount);
}

TEST_F(Coins, CounterCountsOnlyCoinsAndAnswersItsLiveRecord) {
    Place<CoinObject>("Coin1", {2, 0});
    Place<CoinObject>("Coin2", {4, 0});
    Place<DoorObject>("Door", {8, 0});
    // Asked before Start on purpose: the same pointer reads 0 now and 2 later, so a caller may
    // hold on to it instead of asking again.
    CoinCountDto* count = AskCoinCount();
    EXPECT_EQ(count->coinCount, 0);
    Start();
    EXPECT_EQ(count->coinCount, 2);
    EXPECT_EQ(AskCoinCount(), count);
}

TEST_F(Coins, TheLastCoinOpensTheDoorInsideTheQueryAfterTheCoinSound) {
    auto* coin = Place<CoinObject>("Coin", {2, 0});
    auto* door = Place<DoorObject>("Door", {8, 0});
    Start();
    journal.Clear();

    // The player spans x 1.4 to 2.4 and so overlaps the coin at 1.5 to 2.5.
    EXPECT_TRUE(Ask(Rect(1.4f, -0.5f, 1, 1), Rect(2.4f, -0.25f, 0.1f, 0.5f)));
    EXPECT_EQ(journal.Only({"PlaySound", "DestroyMapObject", "AllCoinsFound"}),
              (std::vector<std::string>{"PlaySound Coin", "DestroyMapObject Coin", "AllCoinsFound",
                                        "PlaySound DoorOpen"}));
    // All of this holds before another frame has run: count, door and destruction change within
    // the query itself.
    EXPECT_EQ(AskCoinCount()->coinCount, 0);
    EXPECT_EQ(door->GetDoorState(), DoorState::Open);
    EXPECT_TRUE(coin->GetGameObject()->IsDestroyPending());
    // Still registered for the rest of this frame, gone on the container's next frame.
    EXPECT_EQ(container->MapObjects().size(), 2u);
    Frame();
    EXPECT_EQ(container->MapObjects(), (std::vector<IMapObject*>{door}));

    // Picked up once: the next query sees no coin.
    journal.Clear();
    Ask(Rect(1.4f, -0.5f, 1, 1), Rect(2.4f, -0.25f, 0.1f, 0.5f));
    EXPECT_EQ(journal.Count("PlaySound Coin"), 0);
}

TEST_F(Coins, TouchingACoinEdgeToEdgeDoesNotPickItUp) {
    Place<CoinObject>("Coin", {2, 0});  // x from 1.5 to 2.5
    Start();
    journal.Clear();
    // The probe overlaps the coin but only the player's own rectangle counts.
    EXPECT_TRUE(Ask(Rect(0.5f, -0.5f, 1, 1), Rect(1.5f, -0.25f, 0.5f, 0.5f)));
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(AskCoinCount()->coinCount, 1);
}

TEST_F(Coins, TwoCoinsInOneQuerySendAllCoinsFoundOnce) {
    Place<CoinObject>("Coin1", {1, 0});
    Place<CoinObject>("Coin2", {1.5f, 0});
    Place<CoinObject>("Far", {9, 0});
    Start();
    journal.Clear();
    // The player spans 0.8 to 1.8, over both coins at 0.5 to 1.5 and 1 to 2. Far keeps the count
    // at 1, so the all-found event must wait.
    EXPECT_TRUE(Ask(Rect(0.8f, -0.5f, 1, 1), Rect(1.9f, -0.25f, 0.1f, 0.5f)));
    EXPECT_EQ(journal.Count("PlaySound Coin"), 2);
    EXPECT_EQ(journal.Count("AllCoinsFound"), 0);
    EXPECT_EQ(AskCoinCount()->coinCount, 1);

    Frame();
    EXPECT_TRUE(Ask(Rect(8.8f, -0.5f, 1, 1), Rect(9.9f, -0.25f, 0.1f, 0.5f)));
    EXPECT_EQ(journal.Count("AllCoinsFound"), 1);
}

TEST_F(Coins, APlayerWalkingThroughARowCollectsEachCoinAndIsNeverStopped) {
    for (int i = 0; i < 3; ++i) {
        Place<CoinObject>("Coin" + std::to_string(i), {2.0f + i, 0});
    }
    Start();
    journal.Clear();
    Vector2 player{0, 0};
    for (int step = 0; step < 20; ++step) {
        // Twenty steps of 0.25 carry the player from 0 to 5, past the coins at 2, 3 and 4. Several
        // steps overlap the same coin, yet each sounds once.
        ASSERT_TRUE(Ask(StepQuestion(player, {1, 1}, Direction::Right, 0.25f)));
        player.x += 0.25f;
        Frame();
    }
    EXPECT_EQ(journal.Count("PlaySound Coin"), 3);
    EXPECT_EQ(journal.Count("AllCoinsFound"), 1);
    EXPECT_TRUE(container->MapObjects().empty());
}

TEST_F(Coins, ALevelWithoutCoinsNeverFindsThemAll) {
    Place<DoorObject>("Door", {3, 0});
    Start();
    // The walk covers x 0 to 5.5, across the door at 3. A count that is zero from the start must
    // not pass for a collected set.
    for (int step = 0; step < 12; ++step) {
        Ask(StepQuestion({0.5f * step, 0}, {1, 1}, Direction::Right, 0.5f));
    }
    EXPECT_EQ(journal.Count("AllCoinsFound"), 0);
    EXPECT_EQ(AskCoinCount()->coinCount, 0);
}

}  // namespace
}  // namespace tarn::test
