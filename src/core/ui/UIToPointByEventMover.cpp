/*
 * The event handler only raises a flag; OnFrame does the moving and lowers it on arrival, so a
 * later event can start another flight.
 */
#include "core/ui/UIToPointByEventMover.h"

#include "core/messaging/KelEventSystem.h"
#include "engine/services/Time.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

UIToPointByEventMover::UIToPointByEventMover() : _eventSystem(&KelEventSystem::Instance()) {}

void UIToPointByEventMover::OnFirstFrame() {
    _eventSystem->AddEventConsumer<&UIToPointByEventMover::OnStartEvent>(AnyEvent(StartEvent),
                                                                         this);
    _layoutRect = GetComponent<RectTransform>();
}

void UIToPointByEventMover::OnStartEvent(const Value&) {
    _isStarted = true;
}

void UIToPointByEventMover::OnFrame() {
    if (!_isStarted || _layoutRect == nullptr) {
        return;
    }
    Vector2 p = _layoutRect->anchoredPosition;
    Vector2 toTarget = DestinationPoint - p;
    // Squared distance, so the element snaps within about 7 units; this also keeps the division by
    // the length below away from zero.
    if (toTarget.x * toTarget.x + toTarget.y * toTarget.y < 50.0f) {
        _layoutRect->anchoredPosition = DestinationPoint;
        _isStarted = false;
        return;
    }
    float dt = GetTime().DeltaTime();
    _direction = toTarget / toTarget.Length();
    // Raised before the step: from rest with Accelerate 100, a 0.1 s frame moves 1 unit.
    Velocity += Accelerate * dt;
    _layoutRect->anchoredPosition = p + _direction * (Velocity * dt);
}

}  // namespace tarn
