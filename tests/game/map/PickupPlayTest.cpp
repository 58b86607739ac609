// Coins, keys, locks, the door and spike traps, played through the real play screen and its
// object templates (player box 0.8, speed 3, 1/60 s a frame: 0.05 a step).
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

constexpr float kHalfPlayer = 0.4f;

class PickupPlayTest : public PlayFixture {};

TEST_F(PickupPlayTest, CoinsAreTakenByThePlayersRectangleOnceAndTheLastOneOpensTheDoor) {
    // The second coin's box sits high in the corridor: the player's rectangle reaches it,
    // the probe ahead (the middle half of the player) passes below it.
    LevelSketch level({"#########", "#P.c.c.D#", "#########"});
    level.Colliders(level.Find('c') + Vector2{2, 0}, {{{0, 0.6f}, {0.5f, 0.5f}}});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Right", "200 release Right"})));

    EXPECT_EQ(played.result.outcome, RunOutcome::Won);
    EXPECT_EQ(played.result.coins, 2);
    // Each coin once, although the player stands over it for many frames.
    std::vector<std::string> taken = played.Only({"DestroyMapObject"});
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_EQ(played.Count("PlaySound", "Coin"), 2);

    // The last coin: inside one movement query, the coin sound, its removal, all coins
    // found, and the door's sound after the coin's.
    const int query = played.IndexOf("PlaySound", "Coin", 1) - 1;
    ASSERT_GE(query, 0);
    std::vector<std::string> inQuery;
    for (std::size_t i = static_cast<std::size_t>(query); i < played.trace.size(); ++i) {
        const TraceLine& t = played.trace[i];
        if (i > static_cast<std::size_t>(query) && t.kind == "question") {
            break;
        }
        inQuery.push_back(t.kind + " " + t.name + " " + t.payload);
    }
    ASSERT_FALSE(inQuery.empty());
    EXPECT_EQ(inQuery.front().rfind("question CanPlayerMove", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(inQuery.begin() + 1, inQuery.begin() + 5),
              (std::vector<std::string>{"event PlaySound Coin", "event " + taken[1],
                                        "event AllCoinsFound none", "event PlaySound DoorOpen"}));
}

TEST_F(PickupPlayTest, ALockBlocksUntilItsKeyThenOpensOnTheMoveIntoItAndTheOpenDoorWins) {
    LevelSketch level({"###########", "#b.P.B.c.D#", "###########"});
    Played played =
        Play(level,
             Run(ReplayText(kFrame, {"1 press Right", "40 release Right", "41 press Left",
                                     "100 release Left", "101 press Right", "400 release Right"})));

    // Without the key the probe runs into the lock (its box starts at 4.5) and the player
    // stays short of it.
    const float lockFace = 4.5f;
    const int keyAt = played.IndexOf("ObtainKey");
    ASSERT_GE(keyAt, 0);
    float furthestWithoutKey = 0;
    for (int i = 0; i < keyAt; ++i) {
        if (played.trace[static_cast<std::size_t>(i)].name == "MovePlayer") {
            Vector2 p;
            std::sscanf(played.trace[static_cast<std::size_t>(i)].payload.c_str(), "(%f, %f)", &p.x,
                        &p.y);
            furthestWithoutKey = std::max(furthestWithoutKey, p.x);
        }
    }
    // The last step allowed ends flush with the lock's face.
    EXPECT_LE(furthestWithoutKey + kHalfPlayer, lockFace + 0.001f);
    EXPECT_GT(furthestWithoutKey + kHalfPlayer, lockFace - 0.05f);

    EXPECT_EQ(played.Only({"ObtainKey", "AllCoinsFound", "GoToWinState"}),
              (std::vector<std::string>{"ObtainKey Blue", "AllCoinsFound", "GoToWinState"}));
    EXPECT_EQ(played.Only({"PlaySound"}).size(), 8u);  // 3 walks, key, lock, coin, door, yeah
    // The lock opens on the step into it, from where it stopped the player before.
    EXPECT_GT(played.IndexOf("PlaySound", "LockOpen"), keyAt);
    EXPECT_NEAR(played.PositionAt("PlaySound", "LockOpen").x, furthestWithoutKey, 0.001f);
    EXPECT_EQ(played.Count("PlaySound", "LockOpen"), 1);
    EXPECT_EQ(played.result.outcome, RunOutcome::Won);
    EXPECT_GT(played.IndexOf("PlaySound", "PlayerYeah"), played.IndexOf("GoToWinState"));
}

TEST_F(PickupPlayTest, TheClosedDoorIsWalkedOverAndTheOpenDoorWins) {
    LevelSketch level({"#######", "#P.D.c#", "#######"});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Right", "100 release Right",
                                                        "101 press Left", "300 release Left"})));

    // Over the closed door to the coin, then back onto the opened door.
    EXPECT_EQ(played.result.outcome, RunOutcome::Won);
    EXPECT_GT(played.result.frame, 101);
    EXPECT_GT(played.IndexOf("GoToWinState"), played.IndexOf("AllCoinsFound"));
    EXPECT_LT(played.PositionAt("GoToWinState").x, 4.0f);
}

TEST_F(PickupPlayTest, ATrapArmsRisesBehindThePlayerAndKillsOnTheWayBack) {
    LevelSketch level({"#######", "#P.s..#", "#######"});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Right", "80 release Right",
                                                        "81 press Left", "300 release Left"})));

    // Box 0.8 against the player's 0.8: the two overlap while they are less than 0.8 apart.
    const float trap = 3;
    EXPECT_EQ(played.Count("PlaySound", "StakesOn"), 1);
    EXPECT_GE(played.PositionAt("PlaySound", "StakesOn").x, trap + 0.8f - 0.001f);
    EXPECT_LT(played.IndexOf("PlaySound", "StakesOn"), played.IndexOf("StopPlayer"));

    EXPECT_EQ(played.result.outcome, RunOutcome::Died);
    const Vector2 death = played.PositionAt("PlayerDie");
    EXPECT_LT(death.x, trap + 0.8f);
    EXPECT_GT(death.x, trap);
    // The step in which the trap struck is made (traps never block); then the dead player
    // walks no further, and its footsteps stop with the death cry.
    const int die = played.IndexOf("PlayerDie");
    int movesAfter = 0;
    for (std::size_t i = static_cast<std::size_t>(die); i < played.trace.size(); ++i) {
        movesAfter += played.trace[i].name == "MovePlayer" ? 1 : 0;
    }
    EXPECT_EQ(movesAfter, 1);
    EXPECT_GT(played.IndexOf("PlaySound", "PlayerDie"), die);
    EXPECT_GT(played.IndexOf("StopSound", "PlayerMove", 1), die);
}

}  // namespace
}  // namespace tarn::test
