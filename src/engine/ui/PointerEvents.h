#pragma once

#include "engine/base/Vector2.h"
#include "engine/input/Input.h"

namespace tarn {

class GameObject;

// One pointer's event as a widget sees it. Positions are screen pixels (origin bottom-left).
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    Vector2 position;
    Vector2 pressPosition;  // where the pointer went down
    Vector2 delta;          // movement since the pointer's previous event
    bool dragging = false;
    GameObject* pressObject = nullptr;  // the widget that took the press, if any
};

// Widgets take pointer events by implementing these on a component. The UI event system
// looks for them on the topmost widget under the pointer and then up through its parents;
// every component of the object found that implements the handler (and is enabled, active
// and, for selectable widgets, interactable) is called.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// The pointer that went down on this object came up again, wherever it is now.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// The pointer went down and came up again on this object without dragging away.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Dragging: a pointer that went down on (or inside) this object and moved farther than the
// drag threshold.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    // The pointer went down; a drag may follow (a gliding list stops here).
    virtual void OnPotentialDrag(const PointerEventData& event) {}
    virtual void OnBeginDrag(const PointerEventData& event) {}
    virtual void OnDrag(const PointerEventData& event) {}
    virtual void OnEndDrag(const PointerEventData& event) {}
};

// The mouse wheel turned over this object (or inside it): `steps` positive away from the user.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event, float steps) = 0;
};

}  // namespace tarn
