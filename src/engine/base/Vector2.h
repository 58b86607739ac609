/*
 * Gives the engine its plain two-float value type, with arithmetic that works component by
 * component and returns new values, except for += and -=, which change the left side.
 */
#pragma once

#include <cmath>
#include <string>

namespace tarn {

// A point or offset in the x-y plane, world units (y up) unless stated otherwise.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, without tolerance, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // For (3, 4) this is sqrt(9 + 16) = 5.
    float Length() const { return std::sqrt(x * x + y * y); }
    std::string ToString() const;
};

constexpr Vector2 operator*(float k, Vector2 v) {
    return v * k;
}

}  // namespace tarn
