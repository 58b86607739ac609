// A level ends once: played through the real play screen, nothing after a death or a win
// gives the player its legs back.
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

struct OutcomeCase {
    const char* name;
    std::vector<std::string> rows;
    RunOutcome first;
    const char* never;  // the other outcome's event
    char widened = 0;   // a tile whose box is moved one tile to the left, onto its neighbour
};

const OutcomeCase kOutcomeCases[] = {
    // Raised spikes between the player and the open door.
    {"DeadStaysDead", {"#######", "#PcS.D#", "#######"}, RunOutcome::Died, "GoToWinState"},
    // Raised spikes just past the door.
    {"WinnerStaysWon", {"#######", "#PcD.S#", "#######"}, RunOutcome::Won, "PlayerDie"},
    // One step onto the door and raised spikes at once: the object asked first decides (the
    // door, before the spikes in level order; then the other way round).
    {"DoorAndSpikesInOneStepDoorFirst",
     {"######", "#PcDS#", "######"},
     RunOutcome::Won,
     "PlayerDie",
     'S'},
    {"DoorAndSpikesInOneStepSpikesFirst",
     {"######", "#PcSD#", "######"},
     RunOutcome::Died,
     "GoToWinState",
     'D'},
};

class PlayerOutcomePlayTest : public PlayFixture,
                              public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PlayerOutcomePlayTest, TheMapViewButtonAfterTheOutcomeDoesNotWalkThePlayerOn) {
    const OutcomeCase& c = GetParam();
    // Right is held through the whole run; the map view goes on and off after the outcome.
    const std::string replay = ReplayText(
        kFrame, {"1 press Right", "40 click MapView", "50 click MapView", "200 release Right"});
    LevelSketch level(c.rows);
    if (c.widened != 0) {
        // Both boxes a whole tile on the same tile, so that one step reaches both.
        level.Colliders(level.Find(c.widened), {Map2DCollider({-1, 0}, {1, 1})});
        const char other = c.widened == 'S' ? 'D' : 'S';
        level.Colliders(level.Find(other), {Map2DCollider({0, 0}, {1, 1})});
    }
    Played played = Play(level, Run(replay));

    EXPECT_EQ(played.result.outcome, c.first) << played.result.Line();
    EXPECT_EQ(played.Count(c.never), 0);
    const std::int64_t end =
        played.FirstFrame(c.first == RunOutcome::Won ? "GoToWinState" : "PlayerDie");
    ASSERT_GT(end, 0);
    ASSERT_LT(end, 40) << "the outcome must come before the map view is used";
    // The outcome panel comes a second after the outcome; the button works until then.
    ASSERT_EQ(played.FirstFrame("ViewMapOff"), 50);
    for (const TraceLine& t : played.Events()) {
        if (t.name == "MovePlayer") {
            EXPECT_LE(t.frame, end) << "a step after the level ended";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerOutcomePlayTest, ::testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn::test
