/*
 * Plane geometry in which y takes no part: (0, 5, 0) and (3, 9, 4) are 5 apart.
 */
#include "core/utils/VectorUtils.h"

#include <cmath>

namespace tarn {

float VectorUtils::CalculateDistanceXZ(Vector3 point1, Vector3 point2) {
    const float dx = point2.x - point1.x;
    const float dz = point2.z - point1.z;
    return std::sqrt(dx * dx + dz * dz);
}

float VectorUtils::CalculateAngleXZDeg(Vector3 normalVector) {
    return std::atan2(normalVector.x, normalVector.z) * Rad2Deg;
}

}  // namespace tarn
