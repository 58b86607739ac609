/*
 * Checks where sprites are, whether a camera sees them and in which order they are drawn, by
 * placing them in a scene and reading back the draw commands the test renderer recorded. The
 * fixture supplies one camera, a maker of sprites and a way to run a frame and list the colours
 * drawn. Early tests check single rules with worked sizes and positions, and later ones change
 * objects between frames to show that bounds, culling and order keep up. The last compares random
 * scenes with a list sorted and culled in the test itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/PresentationFixture.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// Allows a small tolerance because the values come out of float arithmetic with scales and turns.
// A failure is reported at these lines, so the whole rectangle is printed with it.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual.ToString();
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << actual.ToString();
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << actual.ToString();
}

class Sprites : public PresentationFixture {
  protected:
    // Each test starts with this camera in place. It sits at z = -10 and the sprites at larger z,
    // so a greater z means farther away.
    Sprites() {
        GameObject* cameraObject = Make("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
    }

    // Returns the component; its object is reached through GetGameObject or GetTransform.
    SpriteRenderer* MakeSprite(const std::string& picture, Vector3 position,
                               const std::string& name = "Sprite") {
        GameObject* o = Make(name);
        o->GetTransform().SetPosition(position);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(picture);
        return s;
    }

    // The colours of the sprites the next frame draws, in drawing order.
    std::vector<Color> Drawn() {
        // Runs a frame of its own, so changes made before the call show in the result. Colours
        // serve as the marks by which sprites are told apart.
        Frame();
        std::vector<Color> out;
        for (const SpriteDraw& d : backend.renderer.LastFrame().Sprites()) {
            out.push_back(d.color);
        }
        return out;
    }

    Camera* camera = nullptr;
};

TEST_F(Sprites, BoundsComeFromThePicturePixelsPerUnitPivotAndPlacement) {
    struct Case {
        const char* picture;
        Vector3 scale;
        float turn;
        Vector2 size;
        Vector2 center;  // relative to the object's position
    };
    // crate.png is 64 x 32 at the default 32 pixels per unit; flag.png is 16 x 48 at 16,
    // hanging from the middle of its bottom edge.
    const Case cases[] = {
        {"Sprites/Test/crate", {1, 1, 1}, 0, {2, 1}, {0, 0}},
        {"Sprites/Test/crate", {2, 1, 1}, 0, {4, 1}, {0, 0}},
        {"Sprites/Test/crate", {2, 1, 1}, 90, {1, 4}, {0, 0}},
        {"Sprites/Test/crate", {1, 1, 1}, 45, {2.1213f, 2.1213f}, {0, 0}},
        {"Sprites/Test/flag", {1, 1, 1}, 0, {1, 3}, {0, 1.5f}},
        {"Sprites/Test/flag", {1, -1, 1}, 0, {1, 3}, {0, -1.5f}},
    };
    // The size is pixels over pixels per unit, then scaled, then boxed upright: the crate is 64/32
    // by 32/32, or 2 by 1, and turned by 45 degrees its box measures (2 + 1) x 0.7071 = 2.1213
    // each way. The flag is 16/16 by 48/16, or 1 by 3, and as it is held at its bottom edge its
    // centre lies 1.5 above the object, or 1.5 below when y is mirrored.
    for (const Case& c : cases) {
        SpriteRenderer* s = MakeSprite(c.picture, {5, 6, 0});
        s->GetTransform().SetLocalScale(c.scale);
        s->GetTransform().SetLocalRotation({0, 0, c.turn});
        Bounds b = s->GetBounds();
        EXPECT_NEAR(b.size.x, c.size.x, 1e-3f) << c.picture << " turned " << c.turn;
        EXPECT_NEAR(b.size.y, c.size.y, 1e-3f) << c.picture << " turned " << c.turn;
        EXPECT_NEAR(b.center.x, 5 + c.center.x, 1e-3f);
        EXPECT_NEAR(b.center.y, 6 + c.center.y, 1e-3f);
        s->GetGameObject()->Destroy();
        Frame();
    }
    // A picture that is not there is reported and counts as one unit.
    LogCapture log;
    // The capture is already open here, so it catches the warning whether the picture is looked up
    // when it is set or when its size is asked for.
    SpriteRenderer* missing = MakeSprite("Sprites/Test/nothing", {0, 0, 0});
    EXPECT_EQ(missing->GetSize(), Vector2(1, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite not found: Sprites/Test/nothing"));
}

TEST_F(Sprites, APictureIsVisibleWhileDrawnAndInsideSomeCamerasView) {
    // The camera sees x from -8 to 8 and y from -5 to 5; the crate is 2 wide.
    SpriteRenderer* edge = MakeSprite("Sprites/Test/crate", {8.9f, 0, 0});
    // The crate reaches one unit to each side of its centre: at 8.9 its left edge is at 7.9,
    // inside the view, and at 9.1 it is at 8.1, outside.
    SpriteRenderer* outside = MakeSprite("Sprites/Test/crate", {9.1f, 0, 0});
    // The crate is one unit high, so its top is at -5.1, just under the view.
    SpriteRenderer* below = MakeSprite("Sprites/Test/crate", {0, -5.6f, 0});
    // No frame is run in this test, so IsVisible has to answer from the current state of the
    // scene.
    EXPECT_TRUE(edge->IsVisible());
    EXPECT_FALSE(outside->IsVisible());
    EXPECT_FALSE(below->IsVisible());

    edge->SetEnabled(false);
    EXPECT_FALSE(edge->IsVisible()) << "a picture that is not drawn is not visible";
    edge->SetEnabled(true);

    // A second camera further right sees the one outside the first view.
    GameObject* second = Make("Second");
    // This camera sees x from 8 to 24, which takes in the crate spanning 8.1 to 10.1.
    second->GetTransform().SetPosition({16, 0, -10});
    second->AddComponent<Camera>();
    EXPECT_TRUE(outside->IsVisible());
    camera->GetGameObject()->SetActive(false);
    second->SetActive(false);
    EXPECT_FALSE(edge->IsVisible()) << "no camera, nothing visible";
}

TEST_F(Sprites, TheFrameDrawsSpritesThroughTheCameraInSortingOrder) {
    backend.renderer.SetTextureSize("Sprites/Test/square", {32, 32});
    SpriteRenderer* front = MakeSprite("Sprites/Test/crate", {1, 1, 0}, "Front");
    // The sorting order comes before distance: the other sprites stay at 0, so this one is drawn
    // last.
    front->sortingOrder = 5;
    front->color = {1, 0.5f, 0.5f, 0.25f};
    SpriteRenderer* back = MakeSprite("Sprites/Test/square", {0, 0, 0}, "Back");
    SpriteRenderer* turned = MakeSprite("Sprites/Test/crate", {-4, 0, 1}, "Turned");
    turned->GetTransform().SetLocalRotation({0, 0, 90});
    // The mirroring by a negative x scale should arrive as flipX, apart from the rotation.
    turned->GetTransform().SetLocalScale({-1, 1, 1});
    SpriteRenderer* away = MakeSprite("Sprites/Test/square", {40, 0, 0}, "Away");
    SpriteRenderer* otherLayer = MakeSprite("Sprites/Test/square", {0, 2, 0}, "Layer 3");
    otherLayer->layer = 3;
    // Every layer but 3. The sprite on that layer stands inside the view, so only the mask can
    // leave it out.
    camera->cullingMask = ~(1 << 3);
    (void)away;
    (void)back;
    Frame();

    const RecordedFrame& frame = backend.renderer.LastFrame();
    std::vector<SpriteDraw> drawn = frame.Sprites();
    ASSERT_EQ(drawn.size(), 3u) << "off screen and other-layer sprites are left out";
    // 80 pixels per world unit on an 800 pixel high screen with half-height 5.
    EXPECT_EQ(drawn[0].texture, "Sprites/Test/crate");  // farther (z = 1) first
    // The rectangle is the one before turning, still 160 wide and 80 high, with the turn given
    // separately. Its centre is 4 units, or 320 pixels, left of the middle of the screen.
    ExpectRect(drawn[0].dest, Rect::FromCenter({640 - 320, 400}, {160, 80}));
    EXPECT_NEAR(drawn[0].rotation, 90, 1e-3f);
    EXPECT_TRUE(drawn[0].flipX);
    EXPECT_EQ(drawn[1].texture, "Sprites/Test/square");
    // One unit is 80 pixels, so the square around the middle (640, 400) starts at (600, 360).
    ExpectRect(drawn[1].dest, Rect(600, 360, 80, 80));
    EXPECT_EQ(drawn[2].texture, "Sprites/Test/crate");
    // The centre is (720, 480): one unit right of the middle and one up, since y grows upward
    // here.
    ExpectRect(drawn[2].dest, Rect(640, 440, 160, 80));
    EXPECT_EQ(drawn[2].color, Color(1, 0.5f, 0.5f, 0.25f));
    EXPECT_FALSE(drawn[2].flipX);
    // The camera cleared its viewport first.
    ASSERT_FALSE(frame.commands.empty());
    EXPECT_EQ(frame.commands[0].kind, DrawCommand::Kind::Rect);
    EXPECT_EQ(frame.commands[0].rect.dest, Rect(0, 0, 1280, 800));
}

TEST_F(Sprites, BoundsAndDrawingOrderFollowLaterChanges) {
    backend.renderer.SetTextureSize("Sprites/Test/square", {32, 32});
    GameObject* holder = Make("Holder");
    SpriteRenderer* a = MakeSprite("Sprites/Test/square", {0, 0, 0}, "A");
    SpriteRenderer* b = MakeSprite("Sprites/Test/crate", {1, 1, 1}, "B");
    a->GetTransform().SetParent(&holder->GetTransform());
    ExpectRect(Rect::FromCenter(a->GetBounds().center.XY(), a->GetBounds().size.XY()),
               Rect::FromCenter({0, 0}, {1, 1}));

    // The sprite sits at the holder's origin, so its centre is the holder's position, depth
    // included.
    holder->GetTransform().SetPosition({3, -1, 2});
    EXPECT_EQ(a->GetBounds().center, Vector3(3, -1, 2)) << "the holder moved";
    holder->GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(a->GetBounds().size, Vector3(2, 2, 0)) << "the holder grew";
    // The crate's 2 by 1 units are doubled by the holder's scale.
    a->SetSprite("Sprites/Test/crate");
    EXPECT_EQ(a->GetBounds().size, Vector3(4, 2, 0)) << "another picture";
    backend.renderer.SetTextureSize("Sprites/Test/crate", {32, 96});
    // The new texture size counts once the library has been emptied and the picture is read again:
    // 32 by 96 pixels are 1 by 3 units, doubled by the holder to 2 by 6.
    SpriteLibrary::Clear();
    EXPECT_EQ(a->GetBounds().size, Vector3(2, 6, 0)) << "the picture was read again";

    // Names each sprite by its rectangle on screen. This works across frames because the moves
    // below change only z, which leaves the rectangles as they are, and the two sprites differ in
    // size and place.
    auto order = [this] {
        Frame();
        std::vector<std::string> sizes;
        for (const SpriteDraw& d : backend.renderer.LastFrame().Sprites()) {
            sizes.push_back(d.dest.ToString());
        }
        return sizes;
    };
    // a (z = 2) is farther than b (z = 1) and goes first; the order follows the moves.
    const std::vector<std::string> aFirst = order();
    ASSERT_EQ(aFirst.size(), 2u);
    const std::vector<std::string> bFirst = {aFirst[1], aFirst[0]};
    // Now a is at z = 0, nearer than b at 1, so b goes first.
    holder->GetTransform().SetPosition({3, -1, 0});
    EXPECT_EQ(order(), bFirst);
    // The lower sorting order puts a first although it is still the nearer one.
    a->sortingOrder = -1;
    EXPECT_EQ(order(), aFirst);
    a->sortingOrder = 0;
    // With equal sorting orders depth decides again, and b at z = -1 is now the nearer one.
    b->GetTransform().SetPosition({1, 1, -1});
    EXPECT_EQ(order(), aFirst);
}

TEST_F(Sprites, TheFrameFollowsMovesPicturesSwitchesAndParents) {
    // The camera sees x from -8 to 8 and y from -5 to 5.
    backend.renderer.SetTextureSize("Sprites/Test/square", {32, 32});  // one unit
    GameObject* holder = Make("Holder");
    holder->GetTransform().SetPosition({40, 0, 0});
    GameObject* child = Make("Child");
    // With false the child keeps its local position, so it lands at the holder's x = 40 instead of
    // staying at the origin.
    child->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* sprite = child->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Sprites/Test/square");
    const Color seen = sprite->color;
    GameObject* elsewhere = Make("Elsewhere");
    elsewhere->GetTransform().SetPosition({100, 0, 0});

    struct Step {
        const char* what;
        std::function<void()> act;
        bool drawn;
    };
    // The steps build on each other: each acts on the scene as the one before left it, so their
    // order matters.
    const Step steps[] = {
        {"under a holder out of view", [] {}, false},
        {"the holder moves into view",
         [&] {
             holder->GetTransform().SetPosition({0, 0, 0});
         },
         true},
        {"the picture moves to the edge, one unit wide, just outside",
         [&] {
             // The square's left edge is at 8.6 - 0.5 = 8.1, just out of view. The crate set in
             // the next step is 2 wide and starts at 7.6, so it shows without having moved.
             child->GetTransform().SetLocalPosition({8.6f, 0, 0});
         },
         false},
        {"a wider picture reaches into view", [&] { sprite->SetSprite("Sprites/Test/crate"); },
         true},
        {"switched off", [&] { sprite->SetEnabled(false); }, false},
        {"switched on", [&] { sprite->SetEnabled(true); }, true},
        {"the holder hidden", [&] { holder->SetActive(false); }, false},
        {"the holder shown", [&] { holder->SetActive(true); }, true},
        {"put under a far parent keeping its local place",
         [&] { child->GetTransform().SetParent(&elsewhere->GetTransform(), false); }, false},
        {"the camera goes there",
         [&] {
             // The sprite is now at 100 + 8.6 = 108.6 and the camera sees x from 96 to 112. In the
             // last step a half-height of 0.1 leaves only 0.16 to each side of 104, far short of
             // the sprite.
             camera->GetTransform().SetPosition({104, 0, -10});
         },
         true},
        {"the camera's view narrows", [&] { camera->orthographicSize = 0.1f; }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Drawn(), step.drawn ? std::vector<Color>{seen} : std::vector<Color>{});
    }
}

TEST_F(Sprites, DrawsWhatTheWholeSceneSortedAndCulledWouldDraw) {
    // Many pictures moved, re-ordered and switched at random between frames: each frame draws
    // exactly the scene's drawing order with the pictures the camera cannot see left out.
    backend.renderer.SetTextureSize("Sprites/Test/square", {32, 32});
    // A fixed seed makes the generator give the same numbers on every run, so a failure can be
    // repeated with the same library.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-20, 20);
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 150; ++i) {
        GameObject* o = Make("S" + std::to_string(i));
        // The places reach well past the view of 16 by 10, so some sprites are seen and some are
        // not. Depth and sorting order have three values each, so many of the 150 sprites tie on
        // both, and their order among themselves is compared too.
        o->GetTransform().SetPosition({place(random), place(random) / 2, float(random() % 3)});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(i % 2 ? "Sprites/Test/square" : "Sprites/Test/crate");
        // Gives each sprite its own colour. Multiples of 1/256 are exact in a float, so comparing
        // the colours for equality is sound.
        s->color = {float(i) / 256.0f, 0, 0, 1};
        s->sortingOrder = int(random() % 3);
        s->layer = int(random() % 3);
        sprites.push_back(s);
    }
    camera->cullingMask = ~(1 << 2);
    for (int round = 0; round < 12; ++round) {
        for (int n = 0; n < 30; ++n) {
            SpriteRenderer* s = sprites[random() % sprites.size()];
            switch (random() % 5) {
                case 0:
                    s->GetTransform().SetPosition({place(random), place(random) / 2, 0});
                    break;
                case 1:
                    s->sortingOrder = int(random() % 3);
                    break;
                case 2:
                    s->SetEnabled(!s->IsEnabled());
                    break;
                case 3:
                    s->GetTransform().SetLocalScale({float(1 + random() % 3), 1, 1});
                    break;
                default:
                    s->SetSprite(random() % 2 ? "Sprites/Test/square" : "Sprites/Test/crate");
            }
        }
        // The camera moves in rounds 3, 7 and 11, so sprites also come into and go out of view
        // without being touched themselves.
        if (round % 4 == 3) {
            camera->GetTransform().SetPosition({place(random), 0, -10});
        }
        std::vector<Color> expected;
        // Built after the camera may have moved, so that it describes the view the coming frame
        // will use.
        const CameraView view(*camera);
        // Works out the expected result the plain way, before the frame runs: walk the complete
        // drawing order and keep what the mask and the view let through. Nothing here asks whether
        // a sprite is switched on, so the list itself has to leave out those that are off.
        for (SpriteRenderer* s : SpriteRenderer::DrawList(engine.GetScene())) {
            if ((camera->cullingMask & (1 << s->layer)) != 0 && view.CanSee(s->GetBounds())) {
                expected.push_back(s->color);
            }
        }
        // Two empty lists would compare equal and prove nothing, so at least one sprite has to be
        // in view in each round.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Drawn(), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace tarn
