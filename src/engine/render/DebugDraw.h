#pragma once

#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"

namespace tarn {

// Outlines of world boxes for finding faults in colliders and cameras. Boxes asked for during
// a frame are drawn over the world through the main camera at the end of it when drawing is
// switched on, and forgotten either way.
class DebugDraw {
  public:
    static void WireBox(const Bounds& box, const Color& color = {0, 1, 0, 1});
    static const std::vector<std::pair<Bounds, Color>>& Boxes();
    static void Clear();

    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace tarn
