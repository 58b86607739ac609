#include "game/map/BaseMapObject.h"

#include <stdexcept>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/map/RectUtils.h"

namespace tarn {

std::optional<std::vector<Map2DCollider>> BaseMapObject::GetColliders() const {
    std::vector<BoxCollider2D*> boxes = GetComponents<BoxCollider2D>();
    if (boxes.empty()) {
        return std::nullopt;
    }
    std::vector<Map2DCollider> out;
    out.reserve(boxes.size());
    for (const BoxCollider2D* box : boxes) {
        out.emplace_back(box->offset, box->size);
    }
    return out;
}

void BaseMapObject::SetColliders(const std::vector<Map2DCollider>& colliders) {
    std::vector<BoxCollider2D*> boxes = GetComponents<BoxCollider2D>();
    if (colliders.size() > boxes.size()) {
        throw std::out_of_range(GetGameObject()->GetPath() + " has " +
                                std::to_string(boxes.size()) + " box colliders, not " +
                                std::to_string(colliders.size()));
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        boxes[i]->offset = colliders[i].offset;
        boxes[i]->size = colliders[i].size;
    }
}

bool BaseMapObject::CheckIntersection(const Rect& checkRect,
                                      const std::vector<Rect>& colliderRects) {
    for (const Rect& r : colliderRects) {
        if (RectUtils::IsIntersect(checkRect, r)) {
            return true;
        }
    }
    return false;
}

void BaseMapObject::OnFirstFrame() {
    _id = _mapObjectCounter++;
    // The container files the object inside this send, before anything below runs.
    KelEventSystem::Instance().SendEvent(EventId::RegisterMapObject, this);
    for (const BoxCollider2D* box : GetComponents<BoxCollider2D>()) {
        _colliderRects.push_back(RectUtils::BuildRectFromCollider(*box));
    }
    if (!_colliderRects.empty()) {
        _firstColliderRect = _colliderRects.front();
    }
    Initialization();
}

}  // namespace tarn
