// Moving platforms and their buttons, played through the real play screen.
#include <algorithm>

#include "engine/backend/null/NullAudioDevice.h"
#include "engine/platform/Backend.h"
#include "engine/scene/GameObject.h"
#include "game/player/IPlayerState.h"
#include "game/player/MainPlayerController.h"
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

class PlatformPlayTest : public PlayFixture {
  protected:
    // The direction commands sent between two trace entries, repeats folded.
    static std::vector<std::string> Commands(const Played& played, int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i < to; ++i) {
            const std::string& name = played.trace[static_cast<std::size_t>(i)].name;
            if (name.find("ButtonPressed") != std::string::npos &&
                name.find("Platform") == std::string::npos && (out.empty() || out.back() != name)) {
                out.push_back(name);
            }
        }
        return out;
    }
};

TEST_F(PlatformPlayTest, APlatformCentresThePlayerCarriesItAlongTheStripAndHandsItBack) {
    // A strip of three platforms carrying up; the player walks onto it from the left.
    LevelSketch level({"#####", "##.##", "##^##", "##^##", "#P^##", "#####"});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Right", "200 release Right"})));

    // One ride over the whole strip: each platform notes the player coming on, but it is
    // handed back only once, at the end.
    EXPECT_EQ(played.Only({"PlayerOnMovePlatform", "PlayerOutsideMovePlatform"}),
              (std::vector<std::string>{"PlayerOnMovePlatform", "PlayerOnMovePlatform",
                                        "PlayerOnMovePlatform", "PlayerOutsideMovePlatform"}));
    const int on = played.IndexOf("PlayerOnMovePlatform");
    const int off = played.IndexOf("PlayerOutsideMovePlatform");
    // First sideways onto the strip's centre line, then upwards.
    EXPECT_EQ(Commands(played, on, off),
              (std::vector<std::string>{"RightButtonPressed", "TopButtonPressed"}));
    EXPECT_NEAR(played.PositionAt("TopButtonPressed", {}, 0).x, 2.0f, 0.1f);

    // Carried a step every frame from the first push up to the hand-back, with no stop
    // between one platform and the next.
    const std::int64_t firstPush = played.trace[played.IndexOf("TopButtonPressed")].frame;
    std::vector<std::int64_t> moveFrames;
    float y = 0;
    for (const TraceLine& t : played.Events()) {
        if (t.name == "MovePlayer" && t.frame > firstPush) {
            Vector2 p;
            std::sscanf(t.payload.c_str(), "(%f, %f)", &p.x, &p.y);
            if (!moveFrames.empty()) {
                EXPECT_NEAR(p.y - y, 0.05f, 1e-4f) << "frame " << t.frame;
            }
            y = p.y;
            moveFrames.push_back(t.frame);
        }
    }
    ASSERT_GT(moveFrames.size(), 40u);
    for (std::size_t i = 1; i < moveFrames.size(); ++i) {
        EXPECT_EQ(moveFrames[i], moveFrames[i - 1] + 1);
    }
    EXPECT_EQ(played.Count("StopPlayer"), 2);  // the platform's, then the button's release

    // The hand-back: two platform frames after the last query that found the player on a
    // platform, the player is normal again and stopped; it walks no further.
    const std::int64_t lastOn =
        played
            .trace[played.IndexOf("PlayerOnMovePlatformNow", {},
                                  played.Count("PlayerOnMovePlatformNow") - 1)]
            .frame;
    EXPECT_EQ(played.trace[off].frame, lastOn + 2);
    EXPECT_EQ(played.trace[off + 1].name, "StopPlayer");
    EXPECT_EQ(moveFrames.back(), played.trace[off].frame);
    // It left the strip's top end: its rectangle clear of the last platform.
    EXPECT_GE(played.LastPosition().y - 0.4f, 3.5f);
    EXPECT_EQ(played.Count("PlaySound", "PlayerMove"), 1);  // riding is no walking
}

TEST_F(PlatformPlayTest, AButtonReversesEveryPlatformOfTheLevel) {
    // Two platforms carrying right; the player comes from the right over the button.
    LevelSketch level({"#########", "#..>>.mP#", "#########"});
    Played played = Play(level, Run(ReplayText(kFrame, {"1 press Left", "300 release Left"})));

    EXPECT_EQ(played.Count("MovePlatformButtonPressed"), 1);
    EXPECT_EQ(played.Count("PlaySound", "PlayButtonClick"), 1);
    const int on = played.IndexOf("PlayerOnMovePlatform");
    const int off = played.IndexOf("PlayerOutsideMovePlatform");
    ASSERT_GT(on, played.IndexOf("MovePlatformButtonPressed"));
    ASSERT_GT(off, on);
    // Both platforms now carry left, and the player comes off the strip's left end.
    EXPECT_EQ(Commands(played, on, off), (std::vector<std::string>{"LeftButtonPressed"}));
    EXPECT_EQ(played.Count("PlayerOutsideMovePlatform"), 1);
    EXPECT_LE(played.LastPosition().x + 0.4f, 2.5f);
}

// Footsteps play while the player walks (on foot, a direction set) and only then: checked
// after every frame against what the audio device plays.
TEST_F(PlatformPlayTest, FootstepsPlayWhileThePlayerWalksAndOnlyThen) {
    // A strip carrying right; the player walks onto it from the left.
    LevelSketch level({"##########", "#P.>>>...#", "##########"});
    const std::string ride = ReplayText(kFrame, {"1 press Right", "300 release Right"});
    const Played reference = Play(level, Run(ride));
    const std::int64_t handBack = reference.FirstFrame("PlayerOutsideMovePlatform");
    const std::int64_t on = reference.FirstFrame("PlayerOnMovePlatform");
    ASSERT_GT(on, 0);
    ASSERT_GT(handBack, on + 20);

    struct Case {
        const char* name;
        std::string replay;
    };
    const Case cases[] = {
        {"held through the ride", ride},
        // Let go in the very frame the platform hands the player back.
        {"released at the hand-back",
         ReplayText(kFrame,
                    {"1 press Right", ("" + std::to_string(handBack) + " release Right").c_str()})},
        // The map view refuses a rider; closing it must not put the rider on foot.
        {"map view toggled while riding",
         ReplayText(kFrame,
                    {"1 press Right", (std::to_string(on + 5) + " click MapView").c_str(),
                     (std::to_string(on + 10) + " click MapView").c_str(), "300 release Right"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int walking = 0;
        int wrong = 0;
        Run run(c.replay);
        run.eachFrame = [&](GameSession& s) {
            auto* player =
                s.GetEngine().GetScene().Find("Player")->GetComponent<MainPlayerController>();
            const bool onFoot =
                player->CurrentPlayerState() == &player->PlayerStates()->NormalPlayerState() &&
                player->PlayerState().moveDirection != Direction::None;
            const auto playing = dynamic_cast<NullAudioDevice&>(Backend::Audio()).PlayingClips();
            const bool steps = std::count(playing.begin(), playing.end(), "Sound/player-move") > 0;
            walking += onFoot ? 1 : 0;
            if (steps != onFoot && wrong++ == 0) {
                ADD_FAILURE() << "frame " << s.FramesRun() << ": footsteps "
                              << (steps ? "playing" : "silent") << " while the player is "
                              << (onFoot ? "walking" : "not walking");
            }
        };
        Played played = Play(level, run);
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(walking, 10);
        // One footstep start: the press. The platform's commands reach only the rider.
        EXPECT_EQ(played.Count("PlaySound", "PlayerMove"), 1);
        // The ride ends where it ends without the map view: at the strip's far end.
        EXPECT_GE(played.LastPosition().x, 5.5f + 0.4f - 0.1f);
    }
}

struct StripCase {
    const char* name;
    std::vector<std::string> rows;
    const char* control;  // held to walk onto the strip
    Vector2 way;          // the carrying direction
    float past;           // the player ends with its box clear of the strip: further along
                          // `way` than this
};

// Four platforms end to end in each direction; the player walks onto the near end.
const StripCase kStripCases[] = {
    {"Right", {"##########", "#P>>>>...#", "##########"}, "Right", {1, 0}, 5.5f + 0.4f},
    {"Left", {"##########", "#...<<<<P#", "##########"}, "Left", {-1, 0}, -3.5f + 0.4f},
    {"Up",
     {"###", "#.#", "#.#", "#.#", "#^#", "#^#", "#^#", "#^#", "#P#", "###"},
     "Up",
     {0, 1},
     5.5f + 0.4f},
    {"Down",
     {"###", "#P#", "#v#", "#v#", "#v#", "#v#", "#.#", "#.#", "#.#", "###"},
     "Down",
     {0, -1},
     -3.5f + 0.4f},
};

class StripPlayTest : public PlatformPlayTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripPlayTest, ARideGoesToTheStripsEndWhateverOrderTheComponentsRunIn) {
    const StripCase& c = GetParam();
    const std::string replay =
        ReplayText(kFrame, {(std::string("1 press ") + c.control).c_str(),
                            (std::string("400 release ") + c.control).c_str()});
    auto check = [&c](const Played& played) {
        // Handed back once, past the far end.
        EXPECT_EQ(played.Count("PlayerOutsideMovePlatform"), 1);
        const Vector2 end = played.LastPosition();
        EXPECT_GT(end.x * c.way.x + end.y * c.way.y, c.past - 1e-3f);
    };
    const Played reference = Play(LevelSketch(c.rows), Run(replay));
    check(reference);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("shuffle seed " + std::to_string(seed));
        Run shuffled(replay);
        shuffled.shuffle = seed;
        const Played played = Play(LevelSketch(c.rows), shuffled);
        check(played);
        // Step for step the same ride.
        const std::vector<Vector2> steps = played.Positions();
        const std::vector<Vector2> expected = reference.Positions();
        EXPECT_EQ(steps.size(), expected.size());
        const auto differ =
            std::mismatch(steps.begin(), steps.end(), expected.begin(), expected.end());
        if (differ.first != steps.end() && differ.second != expected.end()) {
            ADD_FAILURE() << "step " << (differ.first - steps.begin()) << " goes to "
                          << differ.first->ToString() << ", in the fixed order to "
                          << differ.second->ToString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, StripPlayTest, ::testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn::test
