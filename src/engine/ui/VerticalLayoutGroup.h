#pragma once

#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/scene/Component.h"

namespace tarn {

class Scene;

class RectTransform;

struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Stacks the active children of its element from the top down, `spacing` apart, inside the
// padding. With childControlHeight each child gets its preferred height (a layout element's,
// most often); with childControlWidth the child's width is set (the whole inner width with
// childForceExpandWidth, else its preferred width). The stack is placed by childAlignment when
// it is shorter than the element. Layout runs before every drawing and pointer hit test, and
// at once through Rebuild().
class VerticalLayoutGroup : public Component {
  public:
    LayoutPadding padding;
    float spacing = 0.0f;
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;

    void Rebuild();
    // Padding, the children's preferred heights and the spacing between them.
    float GetPreferredHeight() const;
    std::vector<RectTransform*> LayoutChildren() const;

    // Lays out every enabled group, outer groups before inner ones.
    static void RebuildAll(Scene& scene);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
