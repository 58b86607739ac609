// What the player sees: the exit pointer at the edge of the view and the map viewing mode,
// played through the real play screen (1280 x 800, the main camera 16 x 10 tiles).
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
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
        if (s.frame < found) {
            EXPECT_FALSE(s.pointerShown) << "frame " << s.frame << ": before all coins are found";
        } else if (viewRight < 23 - 0.5f - 0.1f) {
            // At the right edge of the view of this very frame, half its own width in, level
            // with the door.
            ASSERT_TRUE(s.pointerShown) << "frame " << s.frame;
            EXPECT_NEAR(s.pointer.x, viewRight - 0.5f, 1e-4f) << "frame " << s.frame;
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

struct WindowShape {
    const char* name;
    int width;
    int height;
};

class ExitPointerWindowTest : public PlayFixture,
                              public ::testing::WithParamInterface<WindowShape> {};

// The pointer of one frame: where it stands, how it is turned, and what it must keep to.
struct PointerSeen {
    std::int64_t frame;
    bool shown;
    Vector2 at;
    float angle;
    Vector2 camera;
    std::vector<Rect> controls;
};

TEST_P(ExitPointerWindowTest, ThePointerPointsAtTheDoorFromTheDrawnViewsEdgeClearOfTheControls) {
    const WindowShape& shape = GetParam();
    // 27 x 15 tiles; the player starts in the middle and takes the coin beside it.
    struct DoorCase {
        const char* name;
        int x, y;
        bool onEdge;  // no control lies on its way, so it stays on the view's edge
    };
    const DoorCase doors[] = {
        {"left", 1, 7, true},         {"right", 25, 7, true},         {"above", 13, 13, true},
        {"below", 13, 1, true},       {"lower left", 1, 1, false},    {"lower right", 25, 1, false},
        {"upper left", 1, 13, false}, {"upper right", 25, 13, false},
    };
    for (const DoorCase& door : doors) {
        SCOPED_TRACE(std::string("door ") + door.name);
        std::vector<std::string> rows(15, std::string(27, '.'));
        for (std::string& row : rows) {
            row.front() = row.back() = '#';
        }
        rows.front() = rows.back() = std::string(27, '#');
        auto put = [&rows](int x, int y, char c) { rows[14 - y][x] = c; };
        put(13, 7, 'P');
        put(14, 7, 'c');
        put(door.x, door.y, 'D');

        std::vector<PointerSeen> seen;
        Run run(ReplayText(kFrame, {"1 press Right", "20 release Right"}));
        run.width = shape.width;
        run.height = shape.height;
        run.eachFrame = [&seen](GameSession& s) {
            const Scene& scene = s.GetEngine().GetScene();
            GameObject* pointer = scene.Find("ExitPointer");
            const Camera* camera = scene.Find("MainCamera")->GetComponent<Camera>();
            PointerSeen now{static_cast<std::int64_t>(s.FramesRun()),
                            pointer->IsActiveSelf(),
                            {},
                            pointer->GetTransform().GetLocalRotation().z,
                            {},
                            {}};
            now.at = {pointer->GetTransform().GetPosition().x,
                      pointer->GetTransform().GetPosition().y};
            now.camera = {camera->GetTransform().GetPosition().x,
                          camera->GetTransform().GetPosition().y};
            for (const char* control :
                 {"Canvas/Controls/Left", "Canvas/Controls/Right", "Canvas/Controls/Up",
                  "Canvas/Controls/Down", "Canvas/MapView", "Canvas/Pause"}) {
                const Rect r = scene.Find(control)->GetComponent<RectTransform>()->GetScreenRect();
                const Vector3 a = camera->ScreenToWorldPoint({r.XMin(), r.YMin(), 10});
                const Vector3 b = camera->ScreenToWorldPoint({r.XMax(), r.YMax(), 10});
                now.controls.push_back(Rect::FromMinMax({a.x, a.y}, {b.x, b.y}));
            }
            seen.push_back(now);
        };
        Played played = Play(LevelSketch(rows), run);
        const std::int64_t found = played.FirstFrame("AllCoinsFound");
        ASSERT_GT(found, 0);

        int checked = 0;
        for (const PointerSeen& p : seen) {
            if (p.frame <= found) {
                continue;
            }
            SCOPED_TRACE("frame " + std::to_string(p.frame));
            ASSERT_TRUE(p.shown);
            // Its tip faces the door.
            const float toDoor = std::atan2(door.y - p.at.y, door.x - p.at.x) * 57.29578f;
            EXPECT_NEAR(std::remainder(p.angle - toDoor, 360.0f), 0.0f, 0.01f);
            // The main camera is fitted to 16:10, so at every window shape it draws 16 x 10
            // tiles about itself, in the very frame the pointer is shown in. The whole turned
            // picture (1 x 1) lies within that.
            const float c = std::fabs(std::cos(p.angle * 0.017453292f));
            const float sn = std::fabs(std::sin(p.angle * 0.017453292f));
            const Rect box = Rect::FromCenter(p.at, {c + sn, c + sn});
            const Rect view = Rect::FromCenter(p.camera, {16, 10});
            EXPECT_GE(box.XMin(), view.XMin() - 1e-3f);
            EXPECT_LE(box.XMax(), view.XMax() + 1e-3f);
            EXPECT_GE(box.YMin(), view.YMin() - 1e-3f);
            EXPECT_LE(box.YMax(), view.YMax() + 1e-3f);
            if (door.onEdge) {
                const float gap = std::min({box.XMin() - view.XMin(), view.XMax() - box.XMax(),
                                            box.YMin() - view.YMin(), view.YMax() - box.YMax()});
                EXPECT_NEAR(gap, 0.0f, 1e-3f);
            }
            for (const Rect& control : p.controls) {
                EXPECT_FALSE(box.Overlaps(control))
                    << box.ToString() << " under the control at " << control.ToString();
            }
            ++checked;
        }
        EXPECT_GT(checked, 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExitPointerWindowTest,
                         ::testing::Values(WindowShape{"Wide16x10", 1280, 800},
                                           WindowShape{"Wide16x9", 1920, 1080},
                                           WindowShape{"Screen4x3", 1024, 768},
                                           WindowShape{"Tall", 800, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn::test
