#include "core/animation/ComponentMover.h"

#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"

namespace tarn {

void ComponentMover::OnFirstFrame() {
    _curSpeed = MoveSpeed;
}

void ComponentMover::OnFrame() {
    float dt = GetTime().DeltaTime();
    // The speed grows first, so the very first step already carries this frame's gain.
    _curSpeed = _curSpeed + Accelerate * dt;
    Transform& t = GetTransform();
    t.SetPosition(t.GetPosition() + _curSpeed * dt);
}

}  // namespace tarn
