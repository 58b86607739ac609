#include "game/map/BaseMapObject.h"

#include <algorithm>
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
    // Checked before the loop, so a list that is too long changes no box. A shorter one is fine:
    // with one entry for two boxes, the second keeps its values.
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

VoteReach BaseMapObject::ReachOfColliders(Rect& area) const {
    if (_colliderRects.empty()) {
        return VoteReach::Nowhere;
    }
    Vector2 mn = _colliderRects.front().Min();
    Vector2 mx = _colliderRects.front().Max();
    for (const Rect& r : _colliderRects) {
        mn = {std::min(mn.x, r.XMin()), std::min(mn.y, r.YMin())};
        mx = {std::max(mx.x, r.XMax()), std::max(mx.y, r.YMax())};
    }
    area = Rect::FromMinMax(mn, mx);
    return VoteReach::Area;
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
