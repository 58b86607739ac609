#pragma once

#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

namespace tarn {

class Canvas;

// Where a frame of layout units sits: a point of the frame at p lands at origin + scale * p
// in the root canvas's layout space.
struct LayoutFrame {
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};

    Vector2 Apply(Vector2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    Rect Apply(const Rect& r) const;
};

// The layout rectangle of a UI element, placed in the rectangle of the nearest parent that
// has one (or the canvas). The element's units are its parent's, scaled by its object's local
// scale (x and y) about its pivot; the object's own position is not used.
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    RectPlacement GetPlacement() const;
    void SetPlacement(const RectPlacement& placement);

    // The rectangle relative to the pivot, in the element's own units.
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }
    // The parent area this element is placed in, in the parent's own units.
    Rect GetParentArea() const;
    // The rectangle in the parent area's coordinates.
    Rect GetRectInParent() const;
    // Moves and resizes (keeping anchors and pivot) so the rectangle becomes `rect` in the
    // parent area's coordinates.
    void SetRectInParent(const Rect& rect);
    // Resizes one axis (0 = x, 1 = y) about the pivot, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The element's own frame, and the rectangle, in root canvas units.
    LayoutFrame GetCanvasFrame() const;
    Rect GetCanvasRect() const;
    // The rectangle in screen pixels.
    Rect GetScreenRect() const;
    // Screen pixels per unit of this element (canvas scale times local scales).
    Vector2 GetPixelScale() const;
    // A screen point in this element's own units, relative to its pivot.
    Vector2 ScreenToLocal(Vector2 screen) const;

    // The root canvas above this element (null when there is none: then one unit is a pixel).
    Canvas* GetCanvas() const;
    // The nearest parent element (null at the canvas).
    RectTransform* GetParentRectTransform() const;

  private:
    // What lies above the element in the tree: the nearest object with a layout rectangle or
    // a root canvas, and the root canvas. Worked out again when the scene's tree has changed.
    struct Links {
        RectTransform* rect = nullptr;
        Canvas* above = nullptr;  // the root canvas, when it is nearer than any rectangle
        Canvas* canvas = nullptr;
    };
    const Links& GetLinks() const;

    mutable Links _links;
    mutable std::uint64_t _linksVersion = 0;
    mutable bool _linksKnown = false;
};

}  // namespace tarn
