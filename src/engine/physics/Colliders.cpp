#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace tarn {

namespace {

// The axis-aligned world box around the corners of a local box.
Bounds EnclosingBounds(const Transform& t, Vector3 center, Vector3 size, int cornerCount) {
    Vector3 h = size * 0.5f;
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};
    for (int i = 0; i < cornerCount; ++i) {
        Vector3 corner{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                       center.z + ((i & 4) ? h.z : -h.z)};
        Vector3 w = t.TransformPoint(corner);
        if (i == 0) {
            min = max = w;
        } else {
            min = {std::min(min.x, w.x), std::min(min.y, w.y), std::min(min.z, w.z)};
            max = {std::max(max.x, w.x), std::max(max.y, w.y), std::max(max.z, w.z)};
        }
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace

Bounds BoxCollider2D::GetBounds() const {
    Bounds b = EnclosingBounds(GetTransform(), Vector3(offset, 0), Vector3(size, 0), 4);
    // A 2D box has no depth; it stands at the object's own depth.
    b.center.z = GetTransform().GetPosition().z;
    b.size.z = 0;
    return b;
}

Rect BoxCollider2D::GetWorldRect() const {
    Bounds b = GetBounds();
    return Rect::FromMinMax(b.Min().XY(), b.Max().XY());
}

Bounds BoxCollider::GetBounds() const {
    return EnclosingBounds(GetTransform(), center, size, 8);
}

}  // namespace tarn
