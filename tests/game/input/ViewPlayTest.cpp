// What the player sees: the exit pointer at the edge of the view and the map viewing mode,
// played through the real play screen (1280 x 800, the main camera 16 x 10 tiles).
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/map/DoorObject.h"
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

struct Seen {
    std::int64_t frame;
    Vector3 camera;
    Vector3 person;
    bool personFlat;
    bool pointerShown;
    Vector3 pointer;
};

class ViewPlayTest : public PlayFixture {
  protected:
    // What the cameras and the pointer are doing after every frame.
    static Run Watching(std::string replay, std::vector<Seen>& seen,
                        std::function<void(GameSession&, const Seen&)> also = {}) {
        Run run(std::move(replay));
        run.eachFrame = [&seen, also](GameSession& s) {
            const Scene& scene = s.GetEngine().GetScene();
            GameObject* pointer = scene.Find("ExitPointer");
            Seen now{static_cast<std::int64_t>(s.FramesRun()),
                     scene.Find("MainCamera")->GetTransform().GetPosition(),
                     scene.Find("PersonCamera")->GetTransform().GetPosition(),
                     scene.Find("PersonCamera")->GetComponent<Camera>()->orthographic,
                     pointer->IsActiveSelf(),
                     pointer->GetTransform().GetPosition()};
            seen.push_back(now);
            if (also) {
                also(s, now);
            }
        };
        return run;
    }
};

TEST_F(ViewPlayTest, TheExitPointerShowsTheWayToTheOpenDoorWhileItIsOutOfView) {
    // The door lies 21 tiles to the right; the view reaches 8 either side of the player.
    LevelSketch level(
        {"#########################", "#Pc....................D#", "#########################"});
    std::vector<Seen> seen;
    bool doorHidden = false;
    Run run = Watching(ReplayText(kFrame, {"1 press Right", "500 release Right"}), seen,
                       [&doorHidden](GameSession& s, const Seen& now) {
                           // Once the door is in view, its open picture is no longer drawn: the
                           // pointer has no edge to sit on and stays hidden.
                           if (now.camera.x + 8 > 23 && !doorHidden) {
                               GameObject* door = s.GetEngine()
                                                      .GetScene()
                                                      .Find("Level/Map")
                                                      ->GetComponentInChildren<DoorObject>()
                                                      ->GetGameObject();
                               GameObject* open = door->FindChild("door-open-0");
                               ASSERT_NE(open, nullptr);
                               open->GetComponent<SpriteRenderer>()->SetEnabled(false);
                               doorHidden = true;
                           }
                       });
    Played played = Play(level, run);

    const std::int64_t found = played.FirstFrame("AllCoinsFound");
    ASSERT_GT(found, 0);
    int shown = 0;
    for (const Seen& s : seen) {
        const float viewRight = s.camera.x + 8;
        if (s.frame <= found) {
            EXPECT_FALSE(s.pointerShown) << "frame " << s.frame << ": before all coins are found";
        } else if (viewRight < 23 - 0.5f - 0.1f) {
            // At the right edge, half its own width in, level with the door. It was placed
            // before this frame's step, so it may lag the camera by one step.
            ASSERT_TRUE(s.pointerShown) << "frame " << s.frame;
            EXPECT_NEAR(s.pointer.x, viewRight - 0.5f, 0.06f) << "frame " << s.frame;
            EXPECT_NEAR(s.pointer.y, 1.0f, 1e-4f);
            ++shown;
        } else if (viewRight > 23 - 0.5f + 0.1f) {
            EXPECT_FALSE(s.pointerShown) << "frame " << s.frame << ": the door is in view";
        }
    }
    EXPECT_GT(shown, 100);
    EXPECT_TRUE(doorHidden);
    EXPECT_EQ(played.result.outcome, RunOutcome::Won);
}

TEST_F(ViewPlayTest, TheMapViewPansWithinTheMapAndPutsBothCamerasBack) {
    // 30 x 5 tiles: the map's right edge is at x = 29.5.
    LevelSketch level({"##############################", "#............................#",
                       "#P...........................#", "#............................#",
                       "##############################"});
    std::vector<Seen> seen;
    Played played =
        Play(level, Watching(ReplayText(kFrame, {"5 click MapView", "10 press Right",
                                                 "600 release Right", "610 click MapView"}),
                             seen));

    ASSERT_GT(seen.size(), 620u);
    const Seen before = seen[3];
    // The player waits: no step, though Right is held for ten seconds.
    EXPECT_EQ(played.Positions(), (std::vector<Vector2>{{1, 2}}));
    EXPECT_EQ(played.Only({"ViewMapOn", "ViewMapOff"}),
              (std::vector<std::string>{"ViewMapOn", "ViewMapOff"}));

    // Panning right at 5 units a second until the test on the position before the step
    // fails: x + 0.2 x the view's half width (2.5 x 1.6 = 4) must stay within 29.5.
    float furthest = 0;
    for (std::size_t i = 11; i < 600; ++i) {
        const float step = seen[i].camera.x - seen[i - 1].camera.x;
        if (seen[i - 1].camera.x + 0.8f <= 29.5f) {
            EXPECT_NEAR(step, 5.0f / 60, 1e-4f) << "frame " << seen[i].frame;
            // The person camera pans twice as far (its pitch is 0).
            EXPECT_NEAR(seen[i].person.x - seen[i - 1].person.x, 2 * step, 1e-4f);
        } else {
            EXPECT_EQ(step, 0.0f) << "frame " << seen[i].frame;
        }
        furthest = std::max(furthest, seen[i].camera.x);
        EXPECT_TRUE(seen[i].personFlat);
    }
    EXPECT_GT(furthest, 29.5f - 0.8f);
    EXPECT_LE(furthest, 29.5f - 0.8f + 5.0f / 60 + 1e-4f);

    // Switched off: both cameras exactly where they were, the person camera in perspective.
    const Seen& after = seen[612];
    EXPECT_EQ(after.camera, before.camera);
    EXPECT_EQ(after.person, before.person);
    EXPECT_FALSE(after.personFlat);
}

TEST_F(ViewPlayTest, EnteringTheMapViewWhileRunningStopsThePlayerAndItsFootsteps) {
    LevelSketch level({"##########", "#P.......#", "##########"});
    std::vector<Seen> seen;
    Played played =
        Play(level, Watching(ReplayText(kFrame, {"1 press Right", "30 click MapView",
                                                 "40 release Right", "50 click MapView"}),
                             seen));

    EXPECT_EQ(played.Only({"PlaySound", "StopSound"}),
              (std::vector<std::string>{"PlaySound PlayerMove", "StopSound PlayerMove"}));
    EXPECT_EQ(played.FirstFrame("StopSound"), played.FirstFrame("ViewMapOn"));
    // Standing from the map view on; leaving it does not start the run again.
    std::int64_t lastStep = 0;
    for (const TraceLine& t : played.Events()) {
        lastStep = t.name == "MovePlayer" ? t.frame : lastStep;
    }
    EXPECT_LE(lastStep, played.FirstFrame("ViewMapOn"));
    EXPECT_GT(played.FirstFrame("ViewMapOff"), 0);
}

}  // namespace
}  // namespace tarn::test
