#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class RectTransform;

// Overrides the size a layout group gives its element. Negative values are "not set".
class LayoutElement : public Component {
  public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    bool ignoreLayout = false;  // the group leaves this element where it is
};

// The size an element asks of a layout group, in its parent's units: a layout element's
// preferred size, else the size its own vertical layout group needs, else its graphic's
// natural size, else its current size. At least the layout element's minimum.
float PreferredHeight(RectTransform& element, float width);
float PreferredWidth(RectTransform& element);

}  // namespace tarn
