#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarn
