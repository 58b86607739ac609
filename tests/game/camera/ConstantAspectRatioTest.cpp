/*
 * Checks that the camera's viewport keeps a picture near 16:10 by leaving bars when the screen's
 * shape is too far from it. The fixture sets the screen size, builds a camera with the component
 * and runs a frame, after which the viewport is compared as fractions of the screen.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "game/camera/ConstantAspectRatio.h"
#include "game/support/GameSceneFixture.h"

namespace tarn::test {
namespace {

class ConstantAspectRatioTest : public GameSceneFixture {
  protected:
    Camera& Build(int width, int height) {
        engine->GetScreen().SetSize(width, height);
        GameSceneFixture::Build(nlohmann::json::array(
            {{{"name", "Camera"},
              {"components", {{{"type", "Camera"}}, {{"type", "ConstantAspectRatio"}}}}}}));
        return *Get<Camera>("Camera");
    }
};

// Compared with a tolerance because the fractions come from float divisions.
void ExpectViewport(const Camera& camera, Rect expected) {
    EXPECT_NEAR(camera.rect.x, expected.x, 1e-4f);
    EXPECT_NEAR(camera.rect.y, expected.y, 1e-4f);
    EXPECT_NEAR(camera.rect.width, expected.width, 1e-4f);
    EXPECT_NEAR(camera.rect.height, expected.height, 1e-4f);
}

TEST_F(ConstantAspectRatioTest, ScreensFarFrom16To10GetBarsAndCloseOnesTheWholeScreen) {
    struct Case {
        int width, height;
        Rect viewport;
    };
    // Outside 1.5 to 1.7 the picture is cut to 1.6. For 1920 x 1080 that is 1.6 / 1.778 = 0.9 of
    // the width, with 0.05 left at each side; for 1024 x 768 it is 1.333 / 1.6 = 5/6 of the
    // height, with 1/12 above and below.
    const Case cases[] = {
        {1280, 800, Rect(0, 0, 1, 1)},                 // the target
        {1200, 800, Rect(0, 0, 1, 1)},                 // 1.5, the lower bound
        {1360, 800, Rect(0, 0, 1, 1)},                 // 1.7, the upper bound
        {1920, 1080, Rect(0.05f, 0, 0.9f, 1)},         // 16:9: bars at the sides
        {1024, 768, Rect(0, 1.0f / 12, 1, 5.0f / 6)},  // 4:3: bars at top and bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Clears the previous case's camera, so that the lookup by name finds the new one.
        engine->GetScene().DestroyAll();
        Camera& camera = Build(c.width, c.height);
        Frame();
        ExpectViewport(camera, c.viewport);
    }
}

TEST_F(ConstantAspectRatioTest, TheBarsFollowTheWindowWhenItChangesSize) {
    // Built once and then only resized, so the viewport has to be worked out again in later
    // frames.
    Camera& camera = Build(1280, 800);
    Frame();
    ExpectViewport(camera, Rect(0, 0, 1, 1));
    engine->GetScreen().SetSize(1920, 1080);  // fullscreen on a 16:9 display
    Frame();
    ExpectViewport(camera, Rect(0.05f, 0, 0.9f, 1));
    engine->GetScreen().SetSize(1280, 800);  // and back: the whole window again, not the last bars
    Frame();
    ExpectViewport(camera, Rect(0, 0, 1, 1));
}

}  // namespace
}  // namespace tarn::test
