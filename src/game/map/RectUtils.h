#pragma once

#include "engine/base/Rect.h"

namespace tarn {

class BoxCollider2D;

// Rectangles of the map plane and their overlap test.
class RectUtils {
  public:
    // The collider's world box as it stands now, on the map plane. A turned or scaled object
    // gives the axis-aligned box around it.
    static Rect BuildRectFromCollider(const BoxCollider2D& collider);

    // Strict overlap on both axes: rectangles that only share an edge or a corner do not
    // intersect, so a player standing flush against a wall is not inside it.
    static constexpr bool IsIntersect(const Rect& a, const Rect& b) {
        return b.XMax() > a.XMin() && a.XMax() > b.XMin() && b.YMax() > a.YMin() &&
               a.YMax() > b.YMin();
    }
};

}  // namespace tarn
