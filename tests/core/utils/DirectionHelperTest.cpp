/*
 * Checks the clockwise turn between two directions, in degrees from 0 up to but not including 360.
 * One test compares all 16 pairs with headings worked out here; the other sets out by hand what
 * happens with None and with equal directions.
 */
#include <gtest/gtest.h>

#include "core/utils/DirectionHelper.h"

namespace tarn {
namespace {

constexpr Direction kMoves[] = {Direction::Top, Direction::Bottom, Direction::Left,
                                Direction::Right};

// The heading of a direction seen from above, clockwise from Top.
float Heading(Direction d) {
    switch (d) {
        case Direction::Top:
            return 0;
        case Direction::Right:
            return 90;
        case Direction::Bottom:
            return 180;
        // Left ends up here, and None would too, so only the directions in kMoves may be passed.
        default:
            return 270;
    }
}

TEST(DirectionHelper, TurnsClockwiseFromTheFacingDirection) {
    for (Direction facing : kMoves) {
        for (Direction next : kMoves) {
            float turn = Heading(next) - Heading(facing);
            // Right to Top is 0 - 90 = -90, which becomes 270.
            if (turn < 0) {
                turn += 360;
            }
            EXPECT_EQ(DirectionHelper::CalculateAngleBetween(facing, Direction::None, next), turn)
                << ToString(facing) << " to " << ToString(next);
            // The direction held before the last stop counts only while standing still.
            EXPECT_EQ(DirectionHelper::CalculateAngleBetween(facing, Direction::Left, next), turn);
            EXPECT_EQ(DirectionHelper::CalculateAngleBetween(Direction::None, facing, next), turn);
        }
    }
}

TEST(DirectionHelper, EdgeCases) {
    using D = Direction;
    EXPECT_EQ(DirectionHelper::CalculateAngleBetween(D::None, D::Right, D::Top), 270.0f);
    EXPECT_EQ(DirectionHelper::CalculateAngleBetween(D::Left, D::Top, D::Left), 0.0f);
    EXPECT_EQ(DirectionHelper::CalculateAngleBetween(D::Top, D::None, D::None), 0.0f);
    // With no direction to turn from the answer is 0, not the 270 of Left's heading.
    EXPECT_EQ(DirectionHelper::CalculateAngleBetween(D::None, D::None, D::Left), 0.0f);
    // From Bottom at 180 to Left at 270; counting from the earlier Top would give 270.
    EXPECT_EQ(DirectionHelper::CalculateAngleBetween(D::Bottom, D::Top, D::Left), 90.0f);
}

}  // namespace
}  // namespace tarn
