/*
 * Checks how cameras map between world and screen, and how the main camera and the drawing order
 * are chosen. Screen points have their origin at the bottom left, and their z is the distance in
 * front of the camera, which is what lets a screen point be turned back into one world point.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/support/PresentationFixture.h"

namespace tarn {
namespace {

using test::PresentationFixture;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString();
}

class Cameras : public PresentationFixture {
  protected:
    Camera* MakeCamera(Vector3 position, const std::string& name = "Camera") {
        GameObject* o = Make(name);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<Camera>();
    }
};

TEST_F(Cameras, WorldAndScreenPointsConvertBothWaysThroughTheViewport) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 rotation;
        Rect viewport;
        Vector3 world;
        Vector3 screen;
    };
    // A 1280 x 800 screen; the camera at (2, 3, -10) with half-height 5 (ortho) or a 90 degree
    // field of view (perspective).
    const Case cases[] = {
        {"centre", true, {0, 0, 0}, {0, 0, 1, 1}, {2, 3, 0}, {640, 400, 10}},
        {"top-right corner", true, {0, 0, 0}, {0, 0, 1, 1}, {10, 8, 0}, {1280, 800, 10}},
        {"bottom-left corner", true, {0, 0, 0}, {0, 0, 1, 1}, {-6, -2, 5}, {0, 0, 15}},
        {"narrow viewport", true, {0, 0, 0}, {0.25f, 0, 0.5f, 1}, {6, 3, 0}, {960, 400, 10}},
        {"bars at top and bottom", true, {0, 0, 0}, {0, 0.1f, 1, 0.8f}, {2, 8, 0}, {640, 720, 10}},
        {"looking down", true, {90, 0, 0}, {0, 0, 1, 1}, {2, -7, -7}, {640, 640, 10}},
        {"perspective", false, {0, 0, 0}, {0, 0, 1, 1}, {3, 3, -8}, {840, 400, 2}},
    };
    // On the full screen 800 pixels show 10 units, so a unit is 80 pixels and the half-width is 8:
    // the top-right corner is (2 + 8, 3 + 5). Looking down, world z becomes screen up, so 3 units
    // give 400 + 240. In perspective at distance 2 the half-height is 2, so a unit is 200 pixels
    // and x = 3 lands at 840.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera({2, 3, -10}, c.name);
        camera->orthographic = c.orthographic;
        camera->fieldOfView = 90;
        camera->rect = c.viewport;
        camera->GetTransform().SetRotation(c.rotation);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        camera->GetGameObject()->Destroy();
        // The frame lets the destroyed camera go before the next case makes its own.
        Frame();
    }
}

TEST_F(Cameras, TheViewRectangleTheRayAndTheMainCamera) {
    // Made in a different order from their depths, so the list below can only come out right by
    // sorting on depth.
    Camera* side = MakeCamera({0, 0, -10}, "Side");
    side->depth = 1;
    Camera* main = MakeCamera({2, 3, -10}, "Main");
    main->isMain = true;
    Camera* back = MakeCamera({0, 0, -10}, "Back");
    back->depth = -1;

    // Half-width 8 and half-height 5 around (2, 3) give the corner (-6, -2).
    EXPECT_EQ(main->OrthographicViewRect(), Rect(-6, -2, 16, 10));
    CameraRay ray = main->ScreenPointToRay({0, 0});
    // The ray starts on the near plane, not at the camera itself.
    ExpectNear(ray.origin, {-6, -2, -10 + main->nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});

    EXPECT_EQ(Camera::Main(engine.GetScene()), main);
    EXPECT_EQ(Camera::AllCameras(engine.GetScene()), (std::vector<Camera*>{back, main, side}));
    main->isMain = false;
    EXPECT_EQ(Camera::Main(engine.GetScene()), back)
        << "without a marked camera the first in drawing order";
    main->GetGameObject()->SetActive(false);
    back->SetEnabled(false);
    // An inactive object and a disabled component each take their camera out of the list.
    EXPECT_EQ(Camera::AllCameras(engine.GetScene()), (std::vector<Camera*>{side}));
}

}  // namespace
}  // namespace tarn
