/*
 * Works out where a UI element lies by climbing its parents, one recursive call per layout
 * rectangle, until a root canvas or the bare screen ends the climb. Sizes and positions are
 * recomputed from the anchors at each call; only the links to what lies above are cached, until
 * the scene's tree version changes. Results pass through three spaces: the element's own units
 * about its pivot, root canvas units through LayoutFrame, and screen pixels through the canvas's
 * scale factor.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"

namespace tarn {

namespace {

Rect ScreenArea(const Screen& screen) {
    return {0.0f, 0.0f, float(screen.Width()), float(screen.Height())};
}

}  // namespace

Rect LayoutFrame::Apply(const Rect& r) const {
    Vector2 a = Apply(r.Min());
    Vector2 b = Apply(r.Max());
    // A negative scale swaps the corners, so they are sorted again. With origin 10 and scale -1, a
    // span from 0 to 4 lands at 10 and 6 and becomes 6 to 10.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

RectPlacement RectTransform::GetPlacement() const {
    // The values are matched by position, so their order must follow the fields of RectPlacement.
    return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
}

void RectTransform::SetPlacement(const RectPlacement& p) {
    anchorMin = p.anchorMin;
    anchorMax = p.anchorMax;
    pivot = p.pivot;
    anchoredPosition = p.anchoredPosition;
    sizeDelta = p.sizeDelta;
}

const RectTransform::Links& RectTransform::GetLinks() const {
    const Scene* scene = GetScene();
    // Without a scene there is no version to compare, so the links are worked out at each call.
    // The reference returned points into this object, and a later refill changes what it shows.
    if (_linksKnown && scene != nullptr && scene->TreeVersion() == _linksVersion) {
        return _links;
    }
    _links = {};
    for (GameObject* o = GetGameObject()->GetParent(); o != nullptr; o = o->GetParent()) {
        Canvas* c = o->GetComponent<Canvas>();
        // The canvas is tested before the rectangle, so an object that has both a root canvas and
        // a rectangle counts as the canvas. At most one of `above` and `rect` is set.
        if (c != nullptr && c->IsRootCanvas()) {
            _links.above = c;
            break;
        }
        if (RectTransform* r = o->GetComponent<RectTransform>()) {
            _links.rect = r;
            break;
        }
    }
    // Starts at the element itself and does not stop at the first match, so the topmost canvas
    // wins over nested ones.
    for (GameObject* o = GetGameObject(); o != nullptr; o = o->GetParent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) {
            _links.canvas = c;
        }
    }
    _linksKnown = scene != nullptr;
    _linksVersion = scene != nullptr ? scene->TreeVersion() : 0;
    return _links;
}

Rect RectTransform::GetParentArea() const {
    const Links& above = GetLinks();
    // A parent's rectangle is relative to the parent's pivot, the same coordinates in which
    // GetCanvasFrame places this element's pivot.
    if (above.rect) {
        return above.rect->GetRect();
    }
    if (above.above) {
        return above.above->GetCanvasRect();
    }
    return ScreenArea(GetScreen());
}

Rect RectTransform::GetRect() const {
    return GetPlacement().LocalRectIn(GetParentArea());
}

Rect RectTransform::GetRectInParent() const {
    return GetPlacement().RectIn(GetParentArea());
}

void RectTransform::SetRectInParent(const Rect& rect) {
    // Anchors and pivot pass through the copy unchanged; only position and size come back
    // different.
    RectPlacement p = GetPlacement();
    p.SetRectIn(GetParentArea(), rect);
    SetPlacement(p);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectPlacement p = GetPlacement();
    p.SetSizeIn(GetParentArea(), axis, size);
    SetPlacement(p);
}

LayoutFrame RectTransform::GetCanvasFrame() const {
    const Links& above = GetLinks();
    // Stays the identity frame (origin 0, scale 1) directly under the canvas or the screen.
    LayoutFrame parent;
    Rect area;
    if (above.rect) {
        parent = above.rect->GetCanvasFrame();
        area = above.rect->GetRect();
    } else if (above.above) {
        area = above.above->GetCanvasRect();
    } else {
        area = ScreenArea(GetScreen());
    }
    Vector2 pivotAt = GetPlacement().PivotIn(area);
    Vector3 s = GetTransform().GetLocalScale();
    LayoutFrame own;
    // The pivot goes through the parent's frame, then the scales multiply. With a parent at origin
    // 100 and scale 2, a pivot at 10 lands at 120; a local scale of 0.5 then makes the element's
    // own scale 1.
    own.origin = parent.Apply(pivotAt);
    own.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return own;
}

Rect RectTransform::GetCanvasRect() const {
    return GetCanvasFrame().Apply(GetRect());
}

Rect RectTransform::GetScreenRect() const {
    Canvas* canvas = GetCanvas();
    float k = canvas ? canvas->ScaleFactor() : 1.0f;
    Rect r = GetCanvasRect();
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vector2 RectTransform::GetPixelScale() const {
    Canvas* canvas = GetCanvas();
    float k = canvas ? canvas->ScaleFactor() : 1.0f;
    LayoutFrame f = GetCanvasFrame();
    return {f.scale.x * k, f.scale.y * k};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    Canvas* canvas = GetCanvas();
    float k = canvas ? canvas->ScaleFactor() : 1.0f;
    LayoutFrame f = GetCanvasFrame();
    // Undoes the canvas scale first, then the element's frame. With k = 2, origin 100 and scale
    // 0.5, screen x 300 becomes 150 and then 100. An axis scaled to zero has no inverse and gives
    // 0.
    Vector2 c{screen.x / k, screen.y / k};
    return {f.scale.x != 0 ? (c.x - f.origin.x) / f.scale.x : 0.0f,
            f.scale.y != 0 ? (c.y - f.origin.y) / f.scale.y : 0.0f};
}

Canvas* RectTransform::GetCanvas() const {
    return GetLinks().canvas;
}

RectTransform* RectTransform::GetParentRectTransform() const {
    return GetLinks().rect;
}

}  // namespace tarn
