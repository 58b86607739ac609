#include "game/player/PlayerModelView.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"

namespace tarn {

void PlayerModelView::OnCreate() {
    // Registered at creation, like the camera, so the start position announced on the
    // player's first frame is not missed.
    KelEventSystem::Instance().AddEventConsumer(
        EventId::MovePlayer, Event::Bind<&PlayerModelView::MovePlayerHandler>(this));
}

void PlayerModelView::MovePlayerHandler(const Value& arg) {
    if (!arg.Is<Vector2>()) {
        return;  // the camera reports bad payloads; one line in the log is enough
    }
    const Vector2 position = arg.As<Vector2>();
    Transform& transform = GetTransform();
    transform.SetPosition({position.x, position.y, transform.GetPosition().z});
}

}  // namespace tarn
