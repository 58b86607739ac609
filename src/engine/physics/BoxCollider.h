#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

// A solid box: centre `center` and size `size` in the object's own units.
class BoxCollider : public Component {
  public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    // The enclosing axis-aligned world box of the eight corners as placed in the world.
    Bounds GetBounds() const;
};

}  // namespace tarn
