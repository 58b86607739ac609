#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// Clips everything below its element to the element's rectangle, for drawing and for
// pointers alike (the view of a scroll area).
class RectMask : public Component {};

}  // namespace tarn
