#pragma once

#include "engine/base/Vector3.h"

namespace tarn {

// Measures in the horizontal x-z plane of the 3D frame (x right, y up, z forward).
class VectorUtils {
  public:
    static constexpr float Rad2Deg = 57.29578f;

    // The distance between the points with their heights ignored.
    static float CalculateDistanceXZ(Vector3 point1, Vector3 point2);
    // The heading of the vector in degrees, -180 to 180, measured from +z towards +x.
    static float CalculateAngleXZDeg(Vector3 normalVector);
};

}  // namespace tarn
