/*
 * Moves a content rectangle behind a view by dragging, wheel, gliding and spring-back. Pointer
 * events set the content's position directly, while Step, run at the end of each frame, measures
 * the drag's speed or carries the content on after release. Distances are compared in root canvas
 * units and converted to the content's parent units only in MoveContent. OutOfBounds supplies the
 * correction that brings the content back to its edges, and each way of moving decides how much of
 * it to apply. NotifyIfMoved follows a move, so listeners hear only of real changes.
 */
#include "engine/ui/ScrollArea.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

RectTransform* ScrollArea::GetViewport() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

float ScrollArea::CanvasScale() const {
    RectTransform* view = GetViewport();
    Canvas* canvas = view ? view->GetCanvas() : nullptr;
    // Pixels per root canvas unit; pointer positions are divided by it before they meet content
    // positions.
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Vector2 ScrollArea::ContentCanvasPosition() const {
    return content ? content->GetCanvasRect().Min() : Vector2{};
}

Vector2 ScrollArea::OutOfBounds(Vector2 extraMove) const {
    RectTransform* view = GetViewport();
    if (!content || !view) {
        return {};
    }
    // The result is the move that would close the gap, not the gap's position. With a view from 0
    // to 100 and a content 300 wide, a left edge at 20 gives -20, and one at -220 (right edge at
    // 80) gives 20. `extraMove` tests a move before it is made.
    Rect c = content->GetCanvasRect();
    c.x += extraMove.x;
    c.y += extraMove.y;
    Rect v = view->GetCanvasRect();
    Vector2 out;
    if (horizontal) {
        if (c.width < v.width) {
            out.x = v.x - c.x;  // a narrow content keeps to the left edge
        } else if (c.x > v.x) {
            out.x = v.x - c.x;
        } else if (c.XMax() < v.XMax()) {
            out.x = v.XMax() - c.XMax();
        }
    }
    if (vertical) {
        if (c.height < v.height) {
            out.y = v.YMax() - c.YMax();  // a short content keeps to the top edge
        } else if (c.y > v.y) {
            out.y = v.y - c.y;
        } else if (c.YMax() < v.YMax()) {
            out.y = v.YMax() - c.YMax();
        }
    }
    return out;
}

void ScrollArea::MoveContent(Vector2 delta) {
    if (!content) {
        return;
    }
    // Locked axes are dropped here as well, so no caller can move the content along them.
    if (!horizontal) {
        delta.x = 0;
    }
    if (!vertical) {
        delta.y = 0;
    }
    if (delta.x == 0 && delta.y == 0) {
        return;
    }
    Vector2 scale{1, 1};
    if (RectTransform* parent = content->GetParentRectTransform()) {
        scale = parent->GetCanvasFrame().scale;
    }
    // `delta` is in root canvas units but anchoredPosition is in the parent's: under a parent
    // scale of 2, a move of 10 adds 5. A zero scale leaves the axis alone.
    if (scale.x != 0) {
        content->anchoredPosition.x += delta.x / scale.x;
    }
    if (scale.y != 0) {
        content->anchoredPosition.y += delta.y / scale.y;
    }
}

void ScrollArea::NotifyIfMoved() {
    Vector2 pos = ContentCanvasPosition();
    // The first call only records where the content is, since there is nothing to compare it with.
    if (!_havePosition) {
        _havePosition = true;
        _lastPosition = pos;
        return;
    }
    if (pos == _lastPosition) {
        return;
    }
    // Stored before the event, so a handler that moves the content again is compared with this
    // position and the same move is not reported twice.
    _lastPosition = pos;
    onValueChanged.Invoke(GetNormalizedPosition());
}

Vector2 ScrollArea::GetNormalizedPosition() const {
    RectTransform* view = GetViewport();
    if (!content || !view) {
        return {};
    }
    Rect c = content->GetCanvasRect();
    Rect v = view->GetCanvasRect();
    float hiddenX = c.width - v.width;
    float hiddenY = c.height - v.height;
    // The share of the hidden length that lies before the view: 0 shows the left or bottom end, 1
    // the right or top. A view at 0, 100 wide, over a content 300 wide at -50 gives 50 / 200 =
    // 0.25. An axis where the content fits gives 0; content pulled past an edge gives values
    // outside 0 to 1.
    return {hiddenX > 0 ? (v.x - c.x) / hiddenX : 0.0f, hiddenY > 0 ? (v.y - c.y) / hiddenY : 0.0f};
}

void ScrollArea::SetNormalizedPosition(Vector2 position) {
    RectTransform* view = GetViewport();
    if (!content || !view) {
        return;
    }
    Rect c = content->GetCanvasRect();
    Rect v = view->GetCanvasRect();
    Vector2 delta;
    if (c.width > v.width) {
        // The inverse of GetNormalizedPosition: 0.25 of 200 hidden units puts the content's left
        // edge at -50. The position is not clamped, and an axis where the content fits does not
        // move.
        delta.x = (v.x - position.x * (c.width - v.width)) - c.x;
    }
    if (c.height > v.height) {
        delta.y = (v.y - position.y * (c.height - v.height)) - c.y;
    }
    MoveContent(delta);
    NotifyIfMoved();
}

void ScrollArea::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({GetNormalizedPosition().x, y});
}

void ScrollArea::OnPotentialDrag(const PointerEventData&) {
    _motion.Stop();
}

void ScrollArea::OnBeginDrag(const PointerEventData& event) {
    if (event.button != PointerButton::Primary || !content) {
        return;
    }
    float k = CanvasScale();
    _dragging = true;
    _motion.Stop();
    // From where the finger went down, so the content keeps under it past the drag threshold.
    _pointerStart = event.pressPosition / k;
    _contentStart = ContentCanvasPosition();
    // Gives the first Step of the drag a starting point; an older position would count as speed.
    _previousFramePosition = _contentStart;
    onBeginDrag.Invoke(event);
}

void ScrollArea::OnDrag(const PointerEventData& event) {
    if (!_dragging || event.button != PointerButton::Primary) {
        return;
    }
    float k = CanvasScale();
    // Measured from the start of the drag rather than added up from event to event, so rounding
    // and earlier edge corrections do not build up.
    Vector2 wanted = _contentStart + (event.position / k - _pointerStart);
    Vector2 delta = wanted - ContentCanvasPosition();
    if (!horizontal) {
        delta.x = 0;
    }
    if (!vertical) {
        delta.y = 0;
    }
    // Asked after the locked axes are cleared. Clamped takes the whole correction; Elastic takes
    // half, so a finger 40 units past the edge pulls the content 20 past it. Unrestricted ignores
    // it.
    Vector2 out = OutOfBounds(delta);
    if (movementType == ScrollMovement::Clamped) {
        delta += out;
    } else if (movementType == ScrollMovement::Elastic) {
        // Pulled past the edge, the content follows the finger at half its pace.
        delta += out * 0.5f;
    }
    MoveContent(delta);
    NotifyIfMoved();
    onDrag.Invoke(event);
}

void ScrollArea::OnEndDrag(const PointerEventData& event) {
    if (!_dragging || event.button != PointerButton::Primary) {
        return;
    }
    // The speed gathered in `_motion` is kept, and the next Step glides on from it.
    _dragging = false;
    onEndDrag.Invoke(event);
}

void ScrollArea::Reveal(const Rect& target, float margin) {
    RectTransform* view = GetViewport();
    if (!content || !view) {
        return;
    }
    const Rect v = view->GetCanvasRect();
    // How far the content moves so that one edge of the wanted span meets the view's edge.
    auto along = [margin](float low, float high, float viewLow, float viewHigh) {
        // The high edge is tested first, so a span larger than the view shows its top or right
        // end. With a view from 0 to 100 and margin 5, a target from 90 to 120 moves the content
        // by 100 - 125 = -25.
        if (high + margin > viewHigh) {
            return viewHigh - (high + margin);
        }
        if (low - margin < viewLow) {
            return viewLow - (low - margin);
        }
        return 0.0f;
    };
    Vector2 delta{horizontal ? along(target.x, target.XMax(), v.x, v.XMax()) : 0.0f,
                  vertical ? along(target.y, target.YMax(), v.y, v.YMax()) : 0.0f};
    if (delta.x == 0.0f && delta.y == 0.0f) {
        return;
    }
    _motion.Stop();
    // The full correction applies whatever the movement type, so revealing something near an end
    // stops at the content's edge.
    MoveContent(delta + OutOfBounds(delta));
    NotifyIfMoved();
}

void ScrollArea::OnScroll(const PointerEventData&, float steps) {
    if (!content || _dragging || steps == 0.0f) {
        return;
    }
    _motion.Stop();
    Vector2 scale{1, 1};
    if (RectTransform* parent = content->GetParentRectTransform()) {
        scale = parent->GetCanvasFrame().scale;
    }
    // Turned away from the user, the wheel shows what lies above: the content moves down.
    float distance = steps * scrollSensitivity * (vertical ? scale.y : scale.x);
    // When both axes are enabled, the wheel moves only the vertical one. The distance was scaled
    // to canvas units because MoveContent divides by the same scale.
    Vector2 delta = vertical ? Vector2{0.0f, -distance} : Vector2{distance, 0.0f};
    Vector2 out = OutOfBounds(delta);
    MoveContent(delta + out);
    NotifyIfMoved();
}

void ScrollArea::Step(float dt) {
    if (!content || dt <= 0) {
        return;
    }
    Vector2 pos = ContentCanvasPosition();
    _motion.decelerationRate = decelerationRate;
    // During a drag the content is moved by OnDrag, so this branch only measures how far it went
    // since the last frame.
    if (_dragging) {
        if (inertia) {
            Vector2 moved = pos - _previousFramePosition;
            _motion.TrackDrag({horizontal ? moved.x : 0.0f, vertical ? moved.y : 0.0f}, dt);
        }
    } else {
        // Measured before the glide is applied, so an edge crossed by this step's glide is dealt
        // with in the next one.
        Vector2 out = movementType == ScrollMovement::Unrestricted ? Vector2{} : OutOfBounds();
        Vector2 move;
        if (inertia) {
            move = _motion.Glide(dt);
        } else {
            _motion.Stop();
        }
        // The share of the gap closed in this step. With dt 0.016 and elasticity 0.1 it is 1 -
        // exp(-0.64), about 0.47. The exponential makes two short steps close as much as one of
        // their combined length. Without elasticity the gap closes at once.
        float back = elasticity > 0 ? 1.0f - std::exp(-dt * 4.0f / elasticity) : 1.0f;
        float* outAxis[2] = {&out.x, &out.y};
        float* moveAxis[2] = {&move.x, &move.y};
        float* speedAxis[2] = {&_motion.velocity.x, &_motion.velocity.y};
        for (int axis = 0; axis < 2; ++axis) {
            float o = *outAxis[axis];
            // An axis within its bounds keeps its glide, even while the other one springs back.
            if (o == 0.0f) {
                continue;
            }
            // Past an edge the glide ends; the content springs back or stops at the edge.
            *speedAxis[axis] = 0.0f;
            // Gaps under 0.01 are closed outright, because a share of the rest would approach the
            // edge without reaching it.
            if (movementType == ScrollMovement::Clamped || std::abs(o) < 0.01f) {
                *moveAxis[axis] = o;
            } else {
                *moveAxis[axis] = o * back;
            }
        }
        MoveContent(move);
    }
    // Read after the move, so the next frame's drag speed leaves out what this step did.
    _previousFramePosition = ContentCanvasPosition();
    NotifyIfMoved();
}

void ScrollArea::OnEnable() {
    // Forgetting the old position means that a move made while disabled raises no event on return.
    _havePosition = false;
    NotifyIfMoved();
}

void ScrollArea::OnDisable() {
    // The drag is dropped without onEndDrag, and later drag events are ignored until a new one
    // begins.
    _dragging = false;
    _motion.Stop();
}

void ScrollArea::OnEndOfFrame() {
    // Unscaled time keeps the glide and spring running at their usual pace when game time is
    // slowed or paused.
    Step(GetTime().UnscaledDeltaTime());
}

}  // namespace tarn
