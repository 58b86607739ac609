/*
 * Steps its object between two stored points while a transfer runs, then announces the arrival
 * once on the event bus.
 */
#include "core/animation/TransferToPoint.h"

#include <algorithm>

#include "core/animation/Tween.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"

namespace tarn {

TransferToPoint::TransferToPoint() : _transferEventId(Guid::NewV4()) {}

void TransferToPoint::SetTransferPoint(Vector3 point) {
    _transferPoint = point;
    // Taken here, not in StartTransfer, so starting again without setting a point repeats the same
    // line from the old start.
    _startPoint = GetTransform().GetPosition();
}

void TransferToPoint::StartTransfer() {
    _curTransferTime = 0.0f;
    _transferStarted = true;
}

void TransferToPoint::OnFrame() {
    if (!_transferStarted) {
        return;
    }
    _curTransferTime += GetTime().DeltaTime();
    // The cap stops a long last frame from overshooting.
    float k = std::min(tween::Progress(_curTransferTime, _transferTime), 1.0f);
    GetTransform().SetPosition(tween::Lerp(_startPoint, _transferPoint, k));
    if (_curTransferTime >= _transferTime) {
        KelEventSystem::Instance().SendEvent(AnyEvent(_transferEventId));
        _transferStarted = false;
    }
}

}  // namespace tarn
