#include "game/player/PlayerModelView.h"

#include <cmath>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace tarn {

void PlayerModelView::OnCreate() {
    _picture = GetComponent<SpriteRenderer>();
    // Registered at creation, like the camera, so the start position announced on the
    // player's first frame is not missed.
    KelEventSystem::Instance().AddEventConsumer<&PlayerModelView::MovePlayerHandler>(
        EventId::MovePlayer, this);
}

// Other payloads are dropped: the camera reports them, and one line in the log is enough.
void PlayerModelView::MovePlayerHandler(Vector2 position) {
    Transform& transform = GetTransform();
    transform.SetPosition({position.x, position.y, transform.GetPosition().z});
}

void PlayerModelView::OnEndOfFrame() {
    // The player object turns about z: 0 faces up, 90 left, 180 down, 270 right.
    Transform& transform = GetTransform();
    if (Transform* body = transform.GetParent()) {
        const float facing = std::fmod(body->GetRotation().z + 360.0f, 360.0f);
        if (_picture != nullptr) {
            if (std::fabs(facing - 90.0f) < 45.0f) {
                _picture->flipX = true;
            } else if (std::fabs(facing - 270.0f) < 45.0f) {
                _picture->flipX = false;
            }
        }
    }
    transform.SetRotation({0.0f, 0.0f, 0.0f});
}

}  // namespace tarn
