#pragma once

#include "engine/base/Guid.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

class KelEventSystem;
class RectTransform;
class Value;

// Flies a screen element to DestinationPoint (an anchored position) when StartEvent arrives,
// speeding up by Accelerate units per second every second, and settles exactly on the point
// once it is close. The speed reached is kept for the next flight.
class UIToPointByEventMover : public Component {
  public:
    UIToPointByEventMover();

    Vector2 DestinationPoint;
    float Velocity = 0.0f;
    float Accelerate = 0.0f;
    Guid StartEvent;

    bool IsStarted() const { return _isStarted; }

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void OnStartEvent(const Value& value);

    KelEventSystem* _eventSystem;
    bool _isStarted = false;
    Vector2 _direction;
    RectTransform* _layoutRect = nullptr;
};

}  // namespace tarn
