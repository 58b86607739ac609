#pragma once

#include "core/messaging/Value.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

class Camera;

// Keeps the play screen's main camera over the player: every published player position moves
// the camera there at once, without easing.
class MainCameraController : public Component {
  public:
    // The camera's depth in front of the map plane.
    static constexpr float CameraDepth = -10.0f;

  protected:
    void OnCreate() override;

  private:
    void MovePlayerHandler(Vector2 position);
    static void UnknownPayload(const Value& arg);

    Camera* _camera = nullptr;
};

}  // namespace tarn
