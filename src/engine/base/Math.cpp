/*
 * Converts colours to and from hex text, and builds, multiplies and takes apart 3x3 matrices.
 * FromEuler multiplies three single-axis turns, each made by PlaneRotation, and ToEuler reads the
 * angles back from the elements of such a product. Angles come in and go out as degrees, with
 * radians used only around the trigonometry. The matrix that FromEuler keeps is the one piece of
 * state here that outlives a call.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Matrix3.h"

namespace tarn {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// fmod keeps the sign of its first argument, so -90 stays -90 and the step below makes it 270.
float NormalizeDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) {
        r += 360.0f;
    }
    // Values a hair below 360 come from rounding; they mean 0.
    if (r >= 360.0f - 1e-4f) {
        r = 0;
    }
    return r;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Six digits leave the fourth channel, alpha, at 1: "#ff8000" gives 1, 128/255, 0 and 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]);
        int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    // Clamping first keeps each byte within two hex digits. 0.5 becomes 127.5, which lround takes
    // to 128, written "80".
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

std::string Color::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%g, %g, %g, %g)", r, g, b, a);
    return buf;
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Size: " + size.ToString();
}

Matrix3 Matrix3::Scale(Vector3 s) {
    Matrix3 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

namespace {

// A turn in the plane of axes `a` and `b`, from `a` towards `b`.
Matrix3 PlaneRotation(int a, int b, float degrees) {
    float c = std::cos(degrees * kDegToRad);
    float s = std::sin(degrees * kDegToRad);
    // Starts as the identity, so the axis outside the plane stays fixed.
    Matrix3 r;
    r.m[a][a] = c;
    r.m[a][b] = -s;
    r.m[b][a] = s;
    r.m[b][b] = c;
    return r;
}

}  // namespace

Matrix3 Matrix3::RotationX(float degrees) {
    return PlaneRotation(1, 2, degrees);
}

Matrix3 Matrix3::RotationY(float degrees) {
    // The order is z, then x: swapping the two would turn the other way.
    return PlaneRotation(2, 0, degrees);
}

Matrix3 Matrix3::RotationZ(float degrees) {
    return PlaneRotation(0, 1, degrees);
}

Matrix3 Matrix3::FromEuler(Vector3 d) {
    // Objects built one after another mostly stand turned alike (a level's tiles all
    // unturned): the last matrix is kept and given again, bit for bit, for the same angles.
    struct Last {
        Vector3 angles;
        Matrix3 matrix;
        bool known = false;
    };
    // One per thread, so threads share nothing and need no lock.
    thread_local Last last;
    // The bytes are compared, so 0 and -0 count as different angles.
    if (last.known && std::memcmp(&last.angles, &d, sizeof(Vector3)) == 0) {
        return last.matrix;
    }
    last = {d, RotationY(d.y) * RotationX(d.x) * RotationZ(d.z), true};
    return last.matrix;
}

Vector3 Matrix3::ToEuler() const {
    // R = Ry*Rx*Rz has m[1][2] = -sin(x), m[0][2] = sin(y)cos(x), m[2][2] = cos(y)cos(x),
    // m[1][0] = cos(x)sin(z), m[1][1] = cos(x)cos(z).
    float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
    // The clamp matters because rounding can push the element just past 1, where asin gives NaN.
    float x = std::asin(sx);
    float y;
    float z;
    // The limit lies about a quarter of a degree from the pole. Closer in, cos(x) nears 0 and both
    // atan2 calls would work on little but rounding noise.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Gimbal lock: only y +- z is known; put it all in y.
        z = 0;
        // With z at 0 the first column of Ry*Rx is (cos(y), 0, -sin(y)), which gives y without
        // cos(x).
        y = std::atan2(-m[2][0], m[0][0]);
    }
    return {NormalizeDegrees(x * kRadToDeg), NormalizeDegrees(y * kRadToDeg),
            NormalizeDegrees(z * kRadToDeg)};
}

Matrix3 Matrix3::Transposed() const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = m[j][i];
        }
    }
    return r;
}

// The product applies `o` first and this matrix second.
Matrix3 Matrix3::operator*(const Matrix3& o) const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        }
    }
    return r;
}

Vector3 Matrix3::operator*(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

}  // namespace tarn
