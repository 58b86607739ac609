#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/RosteredComponent.h"
#include "engine/ui/RectLayout.h"

namespace tarn {

class Scene;

// The root of a screen's UI. Its layout area covers the whole screen, measured in layout units
// that the canvas scales to pixels: with ScaleWithScreenSize the reference resolution is
// fitted to the screen (matching its width at 0, its height at 1). Canvases draw over the
// world, in sortingOrder (then in age), each one's widgets in hierarchy order.
class Canvas : public RosteredComponent<Canvas> {
  public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280.0f, 800.0f};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize
    int sortingOrder = 0;

    // Pixels per layout unit on the current screen.
    float ScaleFactor() const;
    // The canvas's layout area: origin at the screen's bottom-left corner, in layout units.
    Rect GetCanvasRect() const;
    // A canvas below another canvas is only a part of that one.
    bool IsRootCanvas() const;

    // Enabled root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases(Scene& scene);
};

}  // namespace tarn
