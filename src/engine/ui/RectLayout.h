#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

namespace tarn {

// The placement of a layout rectangle inside its parent's rectangle. Anchors are fractions of
// the parent's rectangle; the rectangle between the two anchor points, grown by `sizeDelta`,
// gives the size; `anchoredPosition` is the offset of the pivot from the anchor point that
// sits at the pivot's fractions between the anchors. Layout units, y grows upwards.
struct RectPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // Size of the rectangle inside a parent rectangle.
    Vector2 SizeIn(const Rect& parent) const;
    // Where the pivot lands, in the parent's coordinates.
    Vector2 PivotIn(const Rect& parent) const;
    // The rectangle in the parent's coordinates.
    Rect RectIn(const Rect& parent) const;
    // The rectangle relative to the pivot (what the element's children lay out in).
    Rect LocalRectIn(const Rect& parent) const;

    // Keeps the anchors and pivot and changes position and size so that the rectangle
    // becomes `target` (in the parent's coordinates).
    void SetRectIn(const Rect& parent, const Rect& target);
    // Changes the size along one axis (0 = x, 1 = y) about the pivot, keeping the anchors.
    void SetSizeIn(const Rect& parent, int axis, float size);
};

// How a canvas maps its layout units onto screen pixels.
enum class CanvasScaleMode {
    ConstantPixelSize,   // one layout unit is `scaleFactor` pixels
    ScaleWithScreenSize  // the reference resolution is fitted to the screen
};

// The pixels per layout unit for a screen, fitting `reference` by a blend between matching
// the width (match = 0) and the height (match = 1). The blend is taken in the logarithm of the
// two ratios, so a screen twice as wide and half as high as the reference keeps scale 1 at
// match 0.5.
float CanvasScaleFor(Vector2 screen, Vector2 reference, float match);

}  // namespace tarn
