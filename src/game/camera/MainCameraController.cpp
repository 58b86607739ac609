#include "game/camera/MainCameraController.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"

namespace tarn {

void MainCameraController::OnCreate() {
    _camera = GetComponent<Camera>();
    // At creation, so that the start position sent on the player's first frame is seen.
    KelEventSystem::Instance()
        .AddEventConsumer<&MainCameraController::MovePlayerHandler,
                          &MainCameraController::UnknownPayload>(EventId::MovePlayer, this);
}

void MainCameraController::UnknownPayload(const Value& arg) {
    Log::Error("Unknown type: " + (arg.IsNone() ? std::string() : arg.ToString()));
}

void MainCameraController::MovePlayerHandler(Vector2 position) {
    Transform& transform = _camera != nullptr ? _camera->GetTransform() : GetTransform();
    transform.SetPosition({position.x, position.y, CameraDepth});
}

}  // namespace tarn
