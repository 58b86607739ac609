#pragma once

#include "engine/base/Vector3.h"

namespace tarn {

// A 3x3 matrix acting on column vectors, m[row][col].
//
// Rotations use the game's left-handed frame (x right, y up, z forward) with Euler angles in
// degrees applied about z first, then x, then y: R = Ry * Rx * Rz. A positive turn about z
// takes +x towards +y, about x takes +y towards +z, about y takes +z towards +x.
struct Matrix3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static constexpr Matrix3 Identity() { return {}; }
    static Matrix3 Scale(Vector3 s);
    static Matrix3 RotationX(float degrees);
    static Matrix3 RotationY(float degrees);
    static Matrix3 RotationZ(float degrees);
    // Ry * Rx * Rz for the Euler angles (x, y, z) in degrees.
    static Matrix3 FromEuler(Vector3 degrees);

    // The Euler angles (degrees, each in [0, 360)) of a pure rotation matrix, in the order
    // FromEuler uses. At the poles (x = +-90) the z angle is taken as 0.
    Vector3 ToEuler() const;

    Matrix3 Transposed() const;
    Matrix3 operator*(const Matrix3& o) const;
    Vector3 operator*(Vector3 v) const;
};

}  // namespace tarn
