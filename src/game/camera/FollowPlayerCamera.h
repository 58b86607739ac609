#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

class GameObject;

// Keeps its object (a camera) at a fixed offset from another object. The offset turns with
// the camera's own heading; the camera's rotation itself is left alone. While following is
// stopped, whatever turns the camera is undone when following resumes.
class FollowPlayerCamera : public Component {
  public:
    // The offset from the followed object, world units, for an unturned camera.
    Vector3 Distance{0, 0, 0};
    GameObject* FollowObject = nullptr;

    bool IsStoppedFollow() const { return _isStoppedFollow; }
    void SetIsStoppedFollow(bool stopped);

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    bool _isStoppedFollow = false;
    Vector3 _tmpRotation{0, 0, 0};
};

}  // namespace tarn
