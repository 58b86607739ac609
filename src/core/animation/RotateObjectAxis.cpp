/*
 * Turns an object a little each frame about one chosen axis, at a rate that follows elapsed time
 * and not the frame count.
 */
#include "core/animation/RotateObjectAxis.h"

#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"

namespace tarn {

namespace {

// The turn of one frame about the object's own axes.
void Spin(Transform& transform, Vector3 startAngle, RotateAxisEnum axis, float step) {
    Vector3 turn = startAngle;
    switch (axis) {
        case RotateAxisEnum::X:
            turn.x += step;
            break;
        case RotateAxisEnum::Y:
            turn.y += step;
            break;
        case RotateAxisEnum::Z:
            turn.z += step;
            break;
        // A value outside the three axes leaves the transform untouched.
        default:
            return;
    }
    transform.Rotate(turn);
}

}  // namespace

void AxisSpin::OnFirstFrame() {
    _startAngle = GetTransform().GetRotation();
}

void AxisSpin::OnFrame() {
    // A Spead of 90 and a 0.5 s frame give a step of 45.
    Spin(GetTransform(), _startAngle, SpinAxis(), Spead * GetTime().DeltaTime());
}

}  // namespace tarn
