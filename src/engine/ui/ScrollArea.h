#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollMotion.h"
#include "engine/ui/UiEvent.h"

namespace tarn {

class RectTransform;

enum class ScrollMovement {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // it can be pulled past its edges and springs back
    Clamped        // it stops at its edges
};

// A view onto a larger content: the user drags the content with a finger along the enabled
// axes, and when let go it glides on and slows down (inertia). The normalised position runs
// from 0 to 1 over the part of the content that does not fit: x from its left edge, y from
// its bottom edge (1 is the top). The mouse wheel moves the content too. Other components on the
// same object receive the same drag callbacks through IDragHandler; code can also listen to
// onBeginDrag, onDrag and onEndDrag.
class ScrollArea : public Component, public IDragHandler, public IScrollHandler {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: the scroll area's own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the content takes to spring most of the way back
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    float scrollSensitivity = 40.0f;  // layout units the content moves per wheel step

    UiEvent<Vector2> onValueChanged;  // the normalised position, when the content moved
    UiEvent<const PointerEventData&> onBeginDrag;
    UiEvent<const PointerEventData&> onDrag;
    UiEvent<const PointerEventData&> onEndDrag;

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    // Scrolls at once, within the content's bounds, so that the canvas rectangle `target`
    // and `margin` canvas units on either side of it (above and below, or left and right)
    // are in view as far as they fit: how the keyboard's focus keeps a list's row in sight.
    void Reveal(const Rect& target, float margin);

    // The inertial speed, in layout units per second.
    Vector2 GetVelocity() const { return _motion.velocity; }
    void SetVelocity(Vector2 velocity) { _motion.velocity = velocity; }
    bool IsDragging() const { return _dragging; }

    RectTransform* GetViewport() const;

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    // The wheel moves the content along the vertical axis (the horizontal one when that is
    // the only one), never past its edges.
    void OnScroll(const PointerEventData& event, float steps) override;

    // One frame of gliding and springing back (the engine runs it at the end of each frame).
    void Step(float dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEndOfFrame() override;

  private:
    // How far the content must move (canvas units) to be back inside its limits.
    Vector2 OutOfBounds(Vector2 extraMove = {}) const;
    void MoveContent(Vector2 canvasDelta);
    void NotifyIfMoved();
    Vector2 ContentCanvasPosition() const;
    float CanvasScale() const;

    ScrollMotion _motion;
    bool _dragging = false;
    Vector2 _pointerStart;  // canvas units
    Vector2 _contentStart;  // canvas position of the content's rectangle when it began
    Vector2 _lastPosition;  // content position at the last notification
    Vector2 _previousFramePosition;
    bool _havePosition = false;
};

}  // namespace tarn
