#pragma once

#include <string>

#include "engine/base/Vector2.h"

namespace tarn {

// An axis-aligned rectangle given by its minimum corner and its size.
struct Rect {
    float x = 0.0f;  // x-min
    float y = 0.0f;  // y-min
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x / 2.0f, center.y - size.y / 2.0f, size.x, size.y};
    }
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Size() const { return {width, height}; }

    // Whether a point lies inside or on the edge.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax();
    }
    // Strict overlap: touching edges do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return XMax() > o.x && o.XMax() > x && YMax() > o.y && o.YMax() > y;
    }

    constexpr bool operator==(const Rect&) const = default;
    std::string ToString() const;
};

}  // namespace tarn
