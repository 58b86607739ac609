#pragma once

#include "engine/base/Guid.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

// Carries its object in a straight line to a point over a set time, once started, and sends
// its own arrival event (with no payload) on the frame it gets there:
//   mover->SetTransferPoint(target);   // also takes the start point from where it stands now
//   mover->SetTransferTime(0.5f);
//   KelEventSystem::Instance().AddEventConsumer(AnyEvent(mover->GetTransferEventId()), onArrived);
//   mover->StartTransfer();
class TransferToPoint : public Component {
  public:
    TransferToPoint();

    const Guid& GetTransferEventId() const { return _transferEventId; }
    void SetTransferEventId(const Guid& id) { _transferEventId = id; }
    Vector3 GetTransferPoint() const { return _transferPoint; }
    void SetTransferPoint(Vector3 point);
    float GetTransferTime() const { return _transferTime; }
    void SetTransferTime(float seconds) { _transferTime = seconds; }

    void StartTransfer();
    bool IsTransferStarted() const { return _transferStarted; }

  protected:
    void OnFrame() override;

  private:
    float _transferTime = 0.0f;
    Guid _transferEventId;
    Vector3 _startPoint;
    Vector3 _transferPoint;
    float _curTransferTime = 0.0f;
    bool _transferStarted = false;
};

}  // namespace tarn
