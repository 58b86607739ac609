/*
 * Turns anchors, pivot, offset and size delta into rectangles, and solves the same equations
 * backwards for a wanted rectangle or size. Reading finds the size and the pivot point from the
 * parent, then lays the rectangle around the pivot. Both setters leave anchors and pivot alone.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace tarn {

namespace {
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

Vector2 RectPlacement::SizeIn(const Rect& parent) const {
    return {(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
}

Vector2 RectPlacement::PivotIn(const Rect& parent) const {
    float ax0 = parent.x + anchorMin.x * parent.width;
    float ax1 = parent.x + anchorMax.x * parent.width;
    float ay0 = parent.y + anchorMin.y * parent.height;
    float ay1 = parent.y + anchorMax.y * parent.height;
    return {Lerp(ax0, ax1, pivot.x) + anchoredPosition.x,
            Lerp(ay0, ay1, pivot.y) + anchoredPosition.y};
}

Rect RectPlacement::RectIn(const Rect& parent) const {
    Vector2 size = SizeIn(parent);
    Vector2 p = PivotIn(parent);
    // With parent x 0 and width 200, anchors 0 to 1, pivot 0.5, no offset and sizeDelta.x -20, the
    // size is 180 and the pivot 100, so x is 10.
    return {p.x - pivot.x * size.x, p.y - pivot.y * size.y, size.x, size.y};
}

Rect RectPlacement::LocalRectIn(const Rect& parent) const {
    Vector2 size = SizeIn(parent);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectPlacement::SetRectIn(const Rect& parent, const Rect& target) {
    sizeDelta = {target.width - (anchorMax.x - anchorMin.x) * parent.width,
                 target.height - (anchorMax.y - anchorMin.y) * parent.height};
    // PivotIn adds the offset, so it is zeroed first to get the bare anchor point.
    anchoredPosition = {0.0f, 0.0f};
    Vector2 reference = PivotIn(parent);
    anchoredPosition = {target.x + pivot.x * target.width - reference.x,
                        target.y + pivot.y * target.height - reference.y};
}

void RectPlacement::SetSizeIn(const Rect& parent, int axis, float size) {
    float span = (Axis(anchorMax, axis) - Axis(anchorMin, axis)) *
                 (axis == 0 ? parent.width : parent.height);
    Axis(sizeDelta, axis) = size - span;
}

float CanvasScaleFor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1.0f;
    }
    match = std::clamp(match, 0.0f, 1.0f);
    float byWidth = std::log2(screen.x / reference.x);
    float byHeight = std::log2(screen.y / reference.y);
    // A screen twice as wide as the reference and equally high gives logarithms 1 and 0; match 0.5
    // blends them to 0.5, a scale of about 1.41.
    return std::exp2(Lerp(byWidth, byHeight, match));
}

}  // namespace tarn
