/*
 * Converts screen pixels to layout units and picks the canvases to draw, in order. The layout area
 * is the screen size divided by the scale factor, so both follow the current screen on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Screen.h"

namespace tarn {

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    }
    return CanvasScaleFor({float(GetScreen().Width()), float(GetScreen().Height())},
                          referenceResolution, matchWidthOrHeight);
}

Rect Canvas::GetCanvasRect() const {
    float s = ScaleFactor();
    // A 1280 x 720 screen at scale 2 gives an area of 640 x 360 units.
    return {0.0f, 0.0f, float(GetScreen().Width()) / s, float(GetScreen().Height()) / s};
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent and covers all ancestors, not just the nearest.
    for (GameObject* o = GetGameObject()->GetParent(); o != nullptr; o = o->GetParent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases(Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled(scene)) {
        if (c->IsRootCanvas()) {
            out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->Age() < b->Age();
    });
    return out;
}

}  // namespace tarn
