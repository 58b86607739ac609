/*
 * Holds a box as centre and full size and derives its corners from them on demand. Extents is half
 * the size, and Min and Max step that far from the centre.
 */
#pragma once

#include <string>

#include "engine/base/Vector3.h"

namespace tarn {

// An axis-aligned box in world space, given by its centre and its full size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

    // For example, 1 and 5 on one axis give centre 3 and size 4.
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f, (min.z + max.z) / 2.0f},
                {max.x - min.x, max.y - min.y, max.z - min.z}};
    }

    constexpr Vector3 Extents() const { return {size.x / 2.0f, size.y / 2.0f, size.z / 2.0f}; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    constexpr bool operator==(const Bounds&) const = default;
    std::string ToString() const;
};

}  // namespace tarn
