// Rotating blocks and rotate buttons, played through the real play screen.
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

class RotatePlayTest : public PlayFixture {
  protected:
    // The largest coordinate the player was published at from trace entry `from` on (the
    // smallest, negated, with `lowest`).
    static float Furthest(const Played& played, bool alongX, int from = 0, bool lowest = false) {
        float best = -1e9f;
        int i = 0;
        for (const TraceLine& t : played.trace) {
            if (i++ < from || t.name != "MovePlayer") {
                continue;
            }
            Vector2 p;
            std::sscanf(t.payload.c_str(), "(%f, %f)", &p.x, &p.y);
            const float v = alongX ? p.x : p.y;
            best = std::max(best, lowest ? -v : v);
        }
        return best;
    }
};

TEST_F(RotatePlayTest, AClosedSideRefusesTheWayIn) {
    // The block's left side is closed (LeftTop): walking right stops at the block's approach
    // area, 0.1 short of the tile.
    LevelSketch level({"#####", "#P0.#", "#####"});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Right", "60 release Right"})));

    EXPECT_LE(Furthest(played, true) + 0.4f, 1.4f + 0.001f);
    EXPECT_GT(Furthest(played, true) + 0.4f, 1.4f - 0.05f);
    EXPECT_EQ(played.Count("PlaySound", "RotatePlatform"), 0);
}

TEST_F(RotatePlayTest, ABlockTurnsAQuarterTurnOnceThePlayerHasPassedThrough) {
    // Closed left and right (LeftRight): walking down passes through; behind the player the
    // block turns into TopBottom, whose closed bottom then refuses the way back up.
    LevelSketch level({"###", "#P#", "#1#", "#.#", "#.#", "###"});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Down", "80 release Down",
                                                        "81 press Up", "150 release Up"})));

    EXPECT_EQ(played.Count("PlaySound", "RotatePlatform"), 1);
    // It turns on the first query that finds the player's rectangle off the block.
    EXPECT_LE(played.PositionAt("PlaySound", "RotatePlatform").y + 0.4f, 2.5f + 0.001f);
    // It went through, down the corridor, and coming back is stopped short of the block.
    const int back = played.IndexOf("TopButtonPressed");
    EXPECT_LT(-Furthest(played, false, -1, true), 1.5f);
    EXPECT_LE(Furthest(played, false, back) + 0.4f, 2.4f + 0.001f);
}

TEST_F(RotatePlayTest, ARotateButtonTurnsTheBlocksOncePerStepOn) {
    // Closed left and right: the button's quarter turn opens the left side; passing through
    // turns it once more.
    LevelSketch level({"#######", "#Pt.1.#", "#######"});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Right", "150 release Right"})));

    // The player stands on the button for many frames; it is pressed once.
    EXPECT_EQ(played.Count("RotateButtonPressed"), 1);
    EXPECT_EQ(played.Count("PlaySound", "PlayButtonClick"), 1);
    EXPECT_GE(played.LastPosition().x - 0.4f, 4.5f - 0.001f);
    EXPECT_EQ(played.Count("PlaySound", "RotatePlatform"), 1);
}

}  // namespace
}  // namespace tarn::test
