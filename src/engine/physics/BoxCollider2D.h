#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

// A box in its object's x-y plane: centre `offset` and size `size`, both in the object's own
// units. Its world bounds follow the object's placement.
class BoxCollider2D : public Component {
  public:
    Vector2 offset{0, 0};
    Vector2 size{1, 1};

    // The enclosing axis-aligned box, in world x-y, of the box's four corners as placed in
    // the world (a turned or scaled object gives the box around its turned corners).
    Rect GetWorldRect() const;
    // The same as a box with zero depth at the object's world z.
    Bounds GetBounds() const;
};

}  // namespace tarn
