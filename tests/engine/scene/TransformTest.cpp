/*
 * Checks the geometry and the hierarchy of scene objects: Euler angles against matrices, local
 * against world placement, reparenting, and lookup by name or path. Objects are made in a local
 * Scene and no frames are run, so a result depends only on the setters called before it. World
 * values combine an object's local values with those of its parents, and the longest test makes
 * sure that a world value read earlier does not go stale when something above it changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Matrix3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tarn {
namespace {

// Compares plain numbers per axis, so for angles 0 and 360 would count as different. A failure
// prints the whole vector.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString();
}

TEST(Transform, EulerAnglesTurnAboutZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // The first three cases fix the direction of each axis: z takes +x to +y, x takes +y to +z,
    // and y takes +z to +x. The last two tell the orders apart.
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        // Order matters: x then y on +y gives +x (y first would leave it at +z) ...
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
        // ... and z then x on +x gives +z (x first would give +y).
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        ExpectNear(Matrix3::FromEuler(c.euler) * c.in, c.out);
    }
}

TEST(Transform, EulerAnglesSurviveTheRoundTripThroughAMatrix) {
    const Vector3 angles[] = {{0, 0, 0},     {10, 20, 30},   {0, 0, 270}, {45, 0, 0},
                              {300, 120, 5}, {80, 190, 350}, {0, 180, 90}};
    for (Vector3 a : angles) {
        SCOPED_TRACE(a.ToString());
        Matrix3 m = Matrix3::FromEuler(a);
        // Different angles can describe the same rotation, so the matrices are compared, not the
        // angles. Only the plain case after the loop asks for its own angles back.
        Matrix3 back = Matrix3::FromEuler(m.ToEuler());
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_NEAR(back.m[i][j], m.m[i][j], 1e-5f);
            }
        }
    }
    ExpectNear(Matrix3::FromEuler({10, 20, 30}).ToEuler(), {10, 20, 30});
}

TEST(Transform, WorldPlacementComposesDownTheHierarchy) {
    Scene scene;
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = scene.CreateObject("Child", parent);
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalRotation({0, 0, 90});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({1, 0, 0});
    c.SetLocalRotation({0, 0, 30});

    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by 10 to (10, 2, 0).
    ExpectNear(c.GetPosition(), {10, 2, 0});
    ExpectNear(c.GetRotation(), {0, 0, 120});
    ExpectNear(c.GetLossyScale(), {2, 2, 2});
    ExpectNear(c.InverseTransformPoint(c.TransformPoint({0.5f, -3, 2})), {0.5f, -3, 2});

    // Setting a world position has to undo the parent: (4, 4, 0) less (10, 0, 0) is (-6, 4, 0),
    // turned back 90 degrees (4, 6, 0), halved (2, 3, 0) as the local position.
    c.SetPosition({4, 4, 0});
    ExpectNear(c.GetPosition(), {4, 4, 0});
    c.SetRotation({0, 0, 45});
    ExpectNear(c.GetRotation(), {0, 0, 45});
    // 45 - 90 is -45, which is reported as 315.
    ExpectNear(c.GetLocalRotation(), {0, 0, 315});
}

TEST(Transform, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    GameObject* item = scene.CreateObject("Item", a);
    a->GetTransform().SetLocalPosition({5, 0, 0});
    b->GetTransform().SetLocalPosition({0, 5, 0});
    b->GetTransform().SetLocalScale({2, 2, 2});
    item->GetTransform().SetLocalPosition({1, 1, 0});

    // The world position 5 + 1 = 6, 1 stays put. Below b the local position becomes ((6, 1) - (0,
    // 5)) / 2 = (3, -2), and a local scale of 0.5 cancels b's 2. The next call, with false,
    // carries that (3, -2) over unchanged.
    item->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(item->GetParent(), b);
    EXPECT_EQ(a->GetChildCount(), 0u);
    ExpectNear(item->GetTransform().GetPosition(), {6, 1, 0});
    ExpectNear(item->GetTransform().GetLocalScale(), {0.5f, 0.5f, 0.5f});

    item->GetTransform().SetParent(&a->GetTransform(), false);
    ExpectNear(item->GetTransform().GetLocalPosition(), {3, -2, 0});

    // An object cannot go below itself.
    a->GetTransform().SetParent(&item->GetTransform());
    EXPECT_EQ(a->GetParent(), nullptr);
}

// A chain Top > Middle > Leaf (plus a spare object Other) is read, changed, and read again; the
// world values must be exactly those of a chain built afresh with the same local values, which
// has never been read before.
TEST(Transform, KeptWorldPlacementFollowsEveryChangeUpTheHierarchy) {
    struct Chain {
        // Must stay the first member: members are initialised in declaration order, and the object
        // pointers below are made from it.
        Scene scene;
        GameObject* top = scene.CreateObject("Top");
        GameObject* middle = scene.CreateObject("Middle", top);
        GameObject* leaf = scene.CreateObject("Leaf", middle);
        GameObject* other = scene.CreateObject("Other");

        Chain() {
            Place(top, {3, -2, 1}, {0, 0, 30}, {2, 2, 2});
            Place(middle, {1, 4, 0}, {10, 0, 45}, {1, 0.5f, 1});
            Place(leaf, {-2, 1, 3}, {0, 20, 90}, {1, 1, 3});
            Place(other, {7, 7, 0}, {0, 0, 180}, {0.5f, 0.5f, 0.5f});
        }
        static void Place(GameObject* o, Vector3 p, Vector3 r, Vector3 s) {
            o->GetTransform().SetLocalPosition(p);
            o->GetTransform().SetLocalRotation(r);
            o->GetTransform().SetLocalScale(s);
        }
    };
    // The same hierarchy and local values in a scene read for the first time.
    auto fresh = [](const Chain& c) {
        // Held by pointer so that the Scene stays where it is when the copy is returned.
        auto copy = std::make_unique<Chain>();
        GameObject* from[] = {c.top, c.middle, c.leaf, c.other};
        GameObject* to[] = {copy->top, copy->middle, copy->leaf, copy->other};
        for (int i = 0; i < 4; ++i) {
            const Transform& t = from[i]->GetTransform();
            Chain::Place(to[i], t.GetLocalPosition(), t.GetLocalRotation(), t.GetLocalScale());
        }
        for (int i = 0; i < 4; ++i) {
            GameObject* parent = from[i]->GetParent();
            for (int j = 0; j < 4; ++j) {
                if (parent == from[j]) {
                    // Passing false keeps the local values just copied. The default would rewrite
                    // them to preserve the world placement.
                    to[i]->GetTransform().SetParent(&to[j]->GetTransform(), false);
                }
            }
            if (parent == nullptr) {
                to[i]->GetTransform().SetParent(nullptr, false);
            }
        }
        return copy;
    };
    // Uses == without ExpectNear's tolerance, and also compares a direction and a transformed
    // point, which are derived from the placement.
    auto expectSame = [](const Transform& a, const Transform& b) {
        EXPECT_EQ(a.GetPosition(), b.GetPosition());
        EXPECT_EQ(a.GetRotation(), b.GetRotation());
        EXPECT_EQ(a.GetLossyScale(), b.GetLossyScale());
        EXPECT_EQ(a.Forward(), b.Forward());
        EXPECT_EQ(a.TransformPoint({1, 2, 3}), b.TransformPoint({1, 2, 3}));
    };

    struct Change {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // chain as their argument.
        void (*apply)(Chain&);
    };
    const Change changes[] = {
        {"top moves",
         [](Chain& c) {
             c.top->GetTransform().SetLocalPosition({9, 9, 9});
         }},
        {"top turns",
         [](Chain& c) {
             c.top->GetTransform().SetLocalRotation({0, 0, 75});
         }},
        {"top grows",
         [](Chain& c) {
             c.top->GetTransform().SetLocalScale({3, 1, 1});
         }},
        {"middle placed in the world",
         [](Chain& c) {
             c.middle->GetTransform().SetPosition({-5, 2, 0});
         }},
        {"middle turned in the world",
         [](Chain& c) {
             c.middle->GetTransform().SetRotation({0, 0, 10});
         }},
        {"middle turns a little more",
         [](Chain& c) {
             c.middle->GetTransform().Rotate({0, 0, 15});
         }},
        {"middle moves under other keeping its place",
         [](Chain& c) { c.middle->GetTransform().SetParent(&c.other->GetTransform()); }},
        {"middle moves under other keeping its local values",
         [](Chain& c) { c.middle->GetTransform().SetParent(&c.other->GetTransform(), false); }},
        {"middle goes to the top",
         [](Chain& c) { c.middle->GetTransform().SetParent(nullptr, false); }},
        {"top goes under other",
         [](Chain& c) { c.top->GetTransform().SetParent(&c.other->GetTransform(), false); }},
        {"middle survives screen changes", [](Chain& c) { c.middle->MarkSurviveScreenChange(); }},
        {"middle is destroyed",
         [](Chain& c) {
             // Destroy is only a request and ProcessDestroys carries it out. The transforms of the
             // chain are still compared afterwards.
             c.middle->Destroy();
             c.scene.ProcessDestroys();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Chain chain;
        // Without this first read there would be no earlier world values to go stale, and the test
        // could not notice a change that fails to reach the children.
        for (GameObject* o : {chain.top, chain.middle, chain.leaf, chain.other}) {
            o->GetTransform().GetPosition();  // every world value worked out and kept
        }
        change.apply(chain);
        std::unique_ptr<Chain> reference = fresh(chain);
        // The leaf is read first, before anything reads middle or top again, so it has to notice a
        // change above it by itself. Building the reference reads only local values and parents.
        expectSame(chain.leaf->GetTransform(), reference->leaf->GetTransform());
        expectSame(chain.middle->GetTransform(), reference->middle->GetTransform());
        expectSame(chain.top->GetTransform(), reference->top->GetTransform());
    }
}

TEST(Transform, ChildrenAreFoundByNameAndPathInChildOrder) {
    Scene scene;
    GameObject* root = scene.CreateObject("Root");
    GameObject* first = scene.CreateObject("Twin", root);
    GameObject* second = scene.CreateObject("Twin", root);
    GameObject* deep = scene.CreateObject("Deep", second);
    scene.CreateObject("Deep", first);

    EXPECT_EQ(root->FindChild("Twin"), first);
    EXPECT_EQ(root->FindChild("Deep"), nullptr);  // direct children only
    // Both Twins have a child named Deep. The path follows the first Twin in child order, although
    // its Deep was created later.
    EXPECT_EQ(root->Find("Twin/Deep"), first->GetChild(0));
    EXPECT_EQ(scene.Find("Root/Twin"), first);
    EXPECT_EQ(root->Find("."), root);
    EXPECT_EQ(root->GetTransform().Find("Twin")->GetGameObject(), first);
    // A path need not lead back to its object: this one, looked up, finds the other Deep.
    EXPECT_EQ(deep->GetPath(), "Root/Twin/Deep");

    second->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChildren(), (std::vector<GameObject*>{second, first}));
    EXPECT_EQ(first->GetSiblingIndex(), 1u);
    std::vector<std::string> names;
    for (GameObject* o : root->GetSubtree()) {
        names.push_back(o->GetName());
    }
    // Each parent is followed by its whole branch before its next sibling. Going level by level
    // would give Root, Twin, Twin, Deep, Deep.
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "Twin", "Deep", "Twin", "Deep"}));
}

}  // namespace
}  // namespace tarn
