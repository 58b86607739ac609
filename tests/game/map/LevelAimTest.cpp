#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/map/LevelAim.h"

namespace tarn {
namespace {

struct EdgeCase {
    const char* name;
    Vector2 door;
    std::optional<Vector2> pointer;
};

// A view 16 x 10 centred on (0, 0), a pointer 1 x 2.
const EdgeCase kEdgeCases[] = {
    // Straight above: on the top edge, its centre half its height below, in line with the door.
    {"Above", {0, 20}, Vector2{0, 4}},
    {"Right", {30, 0}, Vector2{7.5f, 0}},
    {"Below", {-2, -10}, Vector2{-1, -4}},
    // Far to the upper left: along the edge it crosses, never nearer the corner than half its
    // size.
    {"FarUpperLeft", {-100, 6}, Vector2{-7.5f, 0.48f}},
    {"IntoTheCorner", {-80, 50}, Vector2{-7.5f, 4}},
    // Inside the view the segment crosses no edge: nothing to point at.
    {"Inside", {3, 2}, std::nullopt},
};

class LevelAimEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LevelAimEdgeTest, ThePointerSitsOnTheEdgeTheSegmentToTheDoorCrosses) {
    const EdgeCase& c = GetParam();
    std::optional<Vector2> p =
        LevelAim::PlaceOnViewEdge(Rect::FromCenter({0, 0}, {16, 10}), {0, 0}, c.door, {1, 2});
    ASSERT_EQ(p.has_value(), c.pointer.has_value());
    if (p) {
        EXPECT_NEAR(p->x, c.pointer->x, 1e-4f);
        EXPECT_NEAR(p->y, c.pointer->y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelAimEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The box enclosing a w x h picture turned by `angle` degrees, centred on `at`.
Rect TurnedBox(Vector2 at, Vector2 size, float angle) {
    const float c = std::fabs(std::cos(angle * 0.017453292f));
    const float s = std::fabs(std::sin(angle * 0.017453292f));
    return Rect::FromCenter(at, {size.x * c + size.y * s, size.x * s + size.y * c});
}

float Degrees(Vector2 v) {
    return std::atan2(v.y, v.x) * 57.29577951f;
}

struct TurnCase {
    const char* name;
    Vector2 door;
};

// A view 16 x 10 centred on (3, -2), a pointer 1 x 0.5 (an arrow drawn pointing right).
const TurnCase kTurnCases[] = {
    {"Right", {40, -2}},
    {"Left", {-40, -2}},
    {"Above", {3, 30}},
    {"Below", {3, -30}},
    {"UpperRight", {60, 40}},
    {"LowerLeft", {-30, -25}},
    {"JustPastCorner", {11.5f, 3.5f}},
    {"SteepLeft", {-1, -40}},
};

class LevelAimTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(LevelAimTurnTest, TheTipFacesTheDoorAndTheTurnedPictureStaysInTheView) {
    const TurnCase& c = GetParam();
    const Rect view = Rect::FromCenter({3, -2}, {16, 10});
    const Vector2 size{1, 0.5f};
    std::optional<LevelAim::Placement> p = LevelAim::Place(view, c.door, size, {});
    ASSERT_TRUE(p.has_value());
    // The arrow points from where it stands to the door.
    const float toDoor = Degrees(c.door - p->position);
    EXPECT_NEAR(std::remainder(p->angle - toDoor, 360.0f), 0.0f, 0.01f);
    // Inside the view, against the edge it was put on.
    const Rect box = TurnedBox(p->position, size, p->angle);
    EXPECT_GE(box.XMin(), view.XMin() - 1e-4f);
    EXPECT_LE(box.XMax(), view.XMax() + 1e-4f);
    EXPECT_GE(box.YMin(), view.YMin() - 1e-4f);
    EXPECT_LE(box.YMax(), view.YMax() + 1e-4f);
    const float gap = std::min({box.XMin() - view.XMin(), view.XMax() - box.XMax(),
                                box.YMin() - view.YMin(), view.YMax() - box.YMax()});
    EXPECT_NEAR(gap, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelAimTurnTest, ::testing::ValuesIn(kTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelAimControlsTest, APointerUnderAControlIsDrawnInAlongItsLineUntilClear) {
    // A view 16 x 10 centred on (0, 0); controls in the lower left corner (two buttons side by
    // side) and at the top right; a pointer 1 x 1.
    const Rect view = Rect::FromCenter({0, 0}, {16, 10});
    const std::vector<Rect> controls = {Rect(-7.5f, -4.5f, 1.5f, 1.5f),
                                        Rect(-5.7f, -4.5f, 1.5f, 1.5f), Rect(5.5f, 3.5f, 2, 1)};
    const Vector2 size{1, 1};
    for (Vector2 door :
         {Vector2{-40, -25}, Vector2{-30, -10}, Vector2{-24, -20}, Vector2{50, 30}}) {
        SCOPED_TRACE("door at " + std::to_string(door.x) + ", " + std::to_string(door.y));
        std::optional<LevelAim::Placement> free = LevelAim::Place(view, door, size, {});
        std::optional<LevelAim::Placement> p = LevelAim::Place(view, door, size, controls);
        ASSERT_TRUE(free && p);
        const Rect box = TurnedBox(p->position, size, p->angle);
        for (const Rect& control : controls) {
            EXPECT_FALSE(box.Overlaps(control)) << box.ToString() << " over " << control.ToString();
        }
        // The free place was under a control; the kept one is drawn in towards the centre.
        const Rect freeBox = TurnedBox(free->position, size, free->angle);
        EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                                [&](const Rect& c) { return freeBox.Overlaps(c); }));
        const Vector2 fromFree = view.Center() - free->position;
        const Vector2 fromKept = view.Center() - p->position;
        EXPECT_LT(std::hypot(fromKept.x, fromKept.y), std::hypot(fromFree.x, fromFree.y) - 0.1f);
        EXPECT_NEAR(std::remainder(p->angle - Degrees(door - p->position), 360.0f), 0.0f, 0.01f);
    }
    // A pointer that no control covers stays where it was.
    std::optional<LevelAim::Placement> above = LevelAim::Place(view, {0, 30}, size, controls);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(above->position.y, 4.5f, 1e-5f);
}

}  // namespace
}  // namespace tarn
