#pragma once

#include "core/jobs/JobBase.h"
#include "engine/base/Vector2.h"

namespace tarn {

class GameObject;
class Transform;

// What a MoveUIObject job is started with.
struct MoveUIData {
    GameObject* MoveObject = nullptr;  // the object to move
    float MoveTime = 0.0f;             // seconds for the whole move
    Vector2 DestinationPoint;          // world position
};

// Moves an object in a straight line from where it stands to a point, over a given time.
class MoveUIObject : public JobBase {
  public:
    // `arg` must hold a MoveUIData*; the record is copied.
    void Start(const Value& arg) override;
    void Update(float deltaTime) override;

  private:
    MoveUIData _moveObject;
    Vector2 _startPoint;
    float _moveTime = 0.0f;
    Transform* _placement = nullptr;
};

}  // namespace tarn
