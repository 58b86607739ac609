// Moving platforms and their buttons, played through the real play screen.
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

}  // namespace
}  // namespace tarn::test
