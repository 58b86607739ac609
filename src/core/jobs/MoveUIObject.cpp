/*
 * Start copies the record and the object's current position, and each Update interpolates from
 * that fixed start by total elapsed time, so rounding errors do not build up over frames.
 */
#include "core/jobs/MoveUIObject.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace tarn {

void MoveUIObject::Start(const Value& arg) {
    const MoveUIData* data = arg.As<MoveUIData*>();
    if (data == nullptr) {
        throw TypeError("MoveUIObject needs a MoveUIData record");
    }
    JobDone = false;
    _moveObject = *data;
    _moveTime = 0.0f;
    _placement =
        _moveObject.MoveObject != nullptr ? &_moveObject.MoveObject->GetTransform() : nullptr;
    if (_placement != nullptr) {
        Vector3 p = _placement->GetPosition();
        _startPoint = {p.x, p.y};
    }
}

void MoveUIObject::Update(float deltaTime) {
    _moveTime += deltaTime;
    // Half a second into a 2-second move gives t = 0.25, a quarter of the way.
    float t = _moveTime / _moveObject.MoveTime;
    if (t > 1.0f || std::isnan(t)) {  // a zero move time arrives at once
        t = 1.0f;
        JobDone = true;
    }
    // Without an object the job still runs out its time and finishes.
    if (_placement == nullptr) {
        return;
    }
    Vector2 to = _moveObject.DestinationPoint;
    _placement->SetPosition({_startPoint.x + (to.x - _startPoint.x) * t,
                             _startPoint.y + (to.y - _startPoint.y) * t, 0.0f});
}

}  // namespace tarn
