/*
 * Checks angles and distances in the xz plane, where height plays no part: (1, 7, 1) still lies at
 * 45 degrees. Angles to the left of forward are negative.
 */
#include <gtest/gtest.h>

#include "core/utils/VectorUtils.h"

namespace tarn {
namespace {

TEST(VectorUtils, AngleIsMeasuredFromForwardTowardsRight) {
    struct Case {
        Vector3 v;
        float degrees;
    };
    for (const Case& c : {Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, 90}, Case{{0, 0, -1}, 180},
                          Case{{-1, 0, 0}, -90}, Case{{1, 7, 1}, 45}, Case{{-2, -3, -2}, -135}}) {
        EXPECT_FLOAT_EQ(VectorUtils::CalculateAngleXZDeg(c.v), c.degrees) << c.v.ToString();
    }
}

TEST(VectorUtils, DistanceIgnoresHeight) {
    // Differences of 3 in x and 4 in z give 5; the 12 in height is left out.
    EXPECT_FLOAT_EQ(VectorUtils::CalculateDistanceXZ({0, 5, 0}, {3, -7, 4}), 5.0f);
    EXPECT_FLOAT_EQ(VectorUtils::CalculateDistanceXZ({3, -7, 4}, {0, 5, 0}), 5.0f);
    EXPECT_EQ(VectorUtils::CalculateDistanceXZ({1, 0, 1}, {1, 9, 1}), 0.0f);
}

}  // namespace
}  // namespace tarn
