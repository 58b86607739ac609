// Walls and obstacles, played through the real play screen: they stop the player only through
// the probe strip ahead of it, never through its own rectangle.
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

struct ProbeCase {
    const char* name;
    std::vector<std::string> rows;
    char wall;              // the tile whose box is moved
    Map2DCollider box;      // its box
    const char* direction;  // the control held
    bool firstStepMade;
};

// Player box 1 x 1 at speed 4 and 1/16 s a frame: a step of exactly 0.25, whose probe runs
// from 0.0625 to 0.1875 beyond the leading edge over the middle half of the player.
const ProbeCase kProbeCases[] = {
    // The player at x = 1 has its right edge at 1.5; the probe reaches 1.6875.
    {"WallJustBeyondTheProbe",
     {"####", "#PW#", "####"},
     'W',
     {{0.1875f, 0}, {1, 1}},
     "Right",
     true},
    {"WallInsideTheProbe", {"####", "#PW#", "####"}, 'W', {{0.1874f, 0}, {1, 1}}, "Right", false},
    // A wall overlapping the player's right quarter does not stop it going up: the probe only
    // spans the middle half of its width.
    {"WallBesideTheOuterQuarter",
     {"####", "#.##", "#.W#", "#P##", "####"},
     'W',
     {{-0.2f, 0}, {1, 1}},
     "Up",
     true},
    {"WallReachingIntoTheMiddleHalf",
     {"####", "#.##", "#.W#", "#P##", "####"},
     'W',
     {{-0.3f, 0}, {1, 1}},
     "Up",
     false},
};

class ProbePlayTest : public PlayFixture, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbePlayTest, TheFirstStepIsMadeExactlyWhenTheProbeStaysClearOfTheWall) {
    const ProbeCase& c = GetParam();
    std::vector<std::string> rows = c.rows;
    Vector2 wallAt;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (auto x = rows[r].find(c.wall); x != std::string::npos) {
            rows[r][x] = '#';
            wallAt = {static_cast<float>(x), static_cast<float>(rows.size() - 1 - r)};
        }
    }
    LevelSketch level(rows);
    level.Colliders(wallAt, {c.box});
    const Vector2 start = level.Find('P');
    const std::string press = std::string("1 press ") + c.direction;
    const std::string release = std::string("12 release ") + c.direction;
    Run run{ReplayText(1.0f / 16, {press.c_str(), release.c_str()})};
    run.setUp = [](GameSession& s) { SetPlayer(s, {1, 1, 1}, 4); };

    Played played = Play(level, run);

    std::vector<Vector2> positions = played.Positions();
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.front(), start);
    if (c.firstStepMade) {
        ASSERT_GE(positions.size(), 2u);
        const Vector2 step = positions[1] - start;
        EXPECT_FLOAT_EQ(std::fabs(step.x) + std::fabs(step.y), 0.25f);
    } else {
        EXPECT_EQ(positions.size(), 1u) << "the wall lets the player through";
        // Refused steps keep the run going: no stop until the button is let go.
        EXPECT_EQ(played.Only({"PlaySound", "StopSound"}),
                  (std::vector<std::string>{"PlaySound PlayerMove", "StopSound PlayerMove"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProbePlayTest, ::testing::ValuesIn(kProbeCases),
                         [](const auto& info) { return std::string(info.param.name); });

using WallPlayTest = PlayFixture;

TEST_F(WallPlayTest, TheWallAfterTheJustMadeStepStopsEveryFurtherStep) {
    LevelSketch level({"####", "#P##", "####"});
    level.Colliders({2, 1}, {{{0.1875f, 0}, {1, 1}}});
    Run run{ReplayText(1.0f / 16, {"1 press Right", "30 release Right"})};
    run.setUp = [](GameSession& s) { SetPlayer(s, {1, 1, 1}, 4); };

    Played played = Play(level, run);

    // One step to a right edge of 1.75, then every query is refused while Right is held.
    EXPECT_EQ(played.Positions(), (std::vector<Vector2>{{1, 1}, {1.25f, 1}}));
    EXPECT_EQ(played.Count("StopPlayer"), 1);
}

}  // namespace
}  // namespace tarn::test
