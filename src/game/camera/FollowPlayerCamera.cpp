#include "game/camera/FollowPlayerCamera.h"

#include "engine/base/Matrix3.h"
#include "engine/scene/GameObject.h"

namespace tarn {

void FollowPlayerCamera::SetIsStoppedFollow(bool stopped) {
    _isStoppedFollow = stopped;
    if (stopped) {
        _tmpRotation = GetTransform().GetRotation();
    } else {
        GetTransform().SetRotation(_tmpRotation);
    }
}

void FollowPlayerCamera::OnFirstFrame() {
    _tmpRotation = GetTransform().GetRotation();
}

void FollowPlayerCamera::OnFrame() {
    if (_isStoppedFollow || FollowObject == nullptr) {
        return;
    }
    // The heading alone, about the world's up axis: tilting the camera does not swing it
    // around the followed object.
    const float yaw = GetTransform().GetRotation().y;
    const Vector3 offset = Matrix3::RotationY(yaw) * Distance;
    GetTransform().SetPosition(FollowObject->GetTransform().GetPosition() + offset);
}

}  // namespace tarn
