/*
 * Checks the world-space bounds of box colliders against rectangles worked out by hand. The first
 * test sets position, rotation and scale on a lone object; the second builds a template under a
 * scaled parent, so that the parent's scale and the object's turn act together.
 */
#include <gtest/gtest.h>

#include "engine/support/EngineFixture.h"

namespace tarn::test {
namespace {

// x and y are the lowest corner, not the centre. The tolerance takes up the rounding that turning
// by sines and cosines brings.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual.ToString();
    EXPECT_NEAR(actual.width, expected.width, 1e-4f) << actual.ToString();
    EXPECT_NEAR(actual.height, expected.height, 1e-4f) << actual.ToString();
}

// Scale comes first, then the turn, then the position. In "quarter turn" a unit box scaled to 2 by
// 1 ends up 1 wide and 2 high; in "eighth turn" a 2 by 2 box reaches 1.41421, half its diagonal,
// each way. A z scale of 0 must leave x and y alone.
TEST(BoxCollider2D, WorldRectEnclosesTheTurnedAndScaledBox) {
    struct Case {
        const char* what;
        Vector3 position, rotation, scale;
        Vector2 offset, size;
        Rect expected;
    };
    const Case cases[] = {
        {"plain", {3, 4, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0}, {2, 1}, {2, 3.5f, 2, 1}},
        {"offset is scaled", {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {1, 1}, {1, 1}, {1, 1.5f, 2, 3}},
        {"quarter turn", {0, 0, 0}, {0, 0, 90}, {2, 1, 1}, {0, 0}, {1, 1}, {-0.5f, -1, 1, 2}},
        {"eighth turn",
         {0, 0, 0},
         {0, 0, 45},
         {1, 1, 1},
         {0, 0},
         {2, 2},
         {-1.41421f, -1.41421f, 2.82843f, 2.82843f}},
        {"flat scale z", {1, 1, 0}, {0, 0, 0}, {2, 3, 0}, {0, 0}, {1, 1}, {0, -0.5f, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        GameObject* o = scene.CreateObject("Box");
        o->GetTransform().SetLocalPosition(c.position);
        o->GetTransform().SetLocalRotation(c.rotation);
        o->GetTransform().SetLocalScale(c.scale);
        auto* box = o->AddComponent<BoxCollider2D>();
        box->offset = c.offset;
        box->size = c.size;
        ExpectRect(box->GetWorldRect(), c.expected);
    }
}

using Colliders = EngineFixture;

TEST_F(Colliders, InstantiatedTemplateUnderAScaledParentGivesWorldBounds) {
    HeadlessRunner runner(registry);
    Engine& engine = runner.GetEngine();
    GameObject* holder = engine.GetScene().CreateObject("Holder");
    holder->GetTransform().SetLocalScale({2, 2, 1});

    GameObject* crate = engine.Instantiate("Prefab/TestCrate", {5, 5, 0}, {0, 0, 90}, holder);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetParent(), holder);
    // Instantiate takes world position and rotation even with a parent: 5 stays 5, although
    // Holder's scale makes it 2.5 locally.
    EXPECT_NEAR(crate->GetTransform().GetPosition().x, 5, 1e-4f);
    EXPECT_NEAR(crate->GetTransform().GetRotation().z, 90, 1e-3f);
    // Box x 0..1, y -1..1, turned: x -1..1, y 0..1; moved to 2.5 locally, doubled by Holder.
    ExpectRect(crate->GetComponent<BoxCollider2D>()->GetWorldRect(), {3, 5, 4, 2});

    Bounds lid = crate->FindChild("Lid")->GetComponent<BoxCollider>()->GetBounds();
    EXPECT_NEAR(lid.center.x, 5, 1e-4f);
    EXPECT_NEAR(lid.center.y, 5, 1e-4f);
    EXPECT_NEAR(lid.center.z, -1, 1e-4f);
    EXPECT_NEAR(lid.size.x, 2, 1e-4f);
    EXPECT_NEAR(lid.size.y, 4, 1e-4f);
    // Holder doubles x and y but has a z scale of 1, so the depth is not doubled.
    EXPECT_NEAR(lid.size.z, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace tarn::test
