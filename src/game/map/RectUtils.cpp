/*
 * Flattens a collider's world bounds by dropping z, turning two corners into origin plus size.
 */
#include "game/map/RectUtils.h"

#include "engine/physics/BoxCollider2D.h"

namespace tarn {

Rect RectUtils::BuildRectFromCollider(const BoxCollider2D& collider) {
    Bounds b = collider.GetBounds();
    Vector3 mn = b.Min();
    Vector3 mx = b.Max();
    return Rect(mn.x, mn.y, mx.x - mn.x, mx.y - mn.y);
}

}  // namespace tarn
