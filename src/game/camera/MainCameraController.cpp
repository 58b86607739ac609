#include "game/camera/MainCameraController.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"

namespace tarn {

void MainCameraController::OnCreate() {
    _camera = GetComponent<Camera>();
    // At creation, so that the start position sent on the player's first frame is seen.
    KelEventSystem::Instance().AddEventConsumer(
        EventId::MovePlayer, Event::Bind<&MainCameraController::MovePlayerHandler>(this));
}

void MainCameraController::MovePlayerHandler(const Value& arg) {
    if (!arg.Is<Vector2>()) {
        Log::Error("Unknown type: " + (arg.IsNone() ? std::string() : arg.ToString()));
        return;
    }
    const Vector2 position = arg.As<Vector2>();
    Transform& transform = _camera != nullptr ? _camera->GetTransform() : GetTransform();
    transform.SetPosition({position.x, position.y, CameraDepth});
}

}  // namespace tarn
