#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "game/map/IMapObject.h"
#include "game/map/RectUtils.h"

namespace tarn {

// What every map object that takes part in play shares. On its first frame it takes a
// number, announces itself with `RegisterMapObject` (the container files it at once),
// measures the world rectangles of its box colliders and then sets itself up through
// Initialization(). The rectangles are measured once: a map object never moves in play.
class BaseMapObject : public Component, public IMapObject {
  public:
    // Numbers every map object of the run, passive kinds included. Never reset: a restarted
    // level gets new, higher numbers.
    static inline std::int32_t _mapObjectCounter = 0;

    // The template's own resource path, set in the template.
    std::string templatePath;

    std::int32_t GetId() const override { return _id; }
    std::string GetTemplatePath() const override { return templatePath; }
    GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::optional<std::vector<Map2DCollider>> GetColliders() const override;
    void SetColliders(const std::vector<Map2DCollider>& colliders) override;

    // The world rectangles measured on the first frame, in collider order.
    const std::vector<Rect>& ColliderRects() const { return _colliderRects; }

    bool CheckIntersection(const Rect& checkRect) const {
        // Most kinds have one box: its rectangle is kept in the object itself too, so the
        // movement query, which asks every object, need not reach for the list.
        if (_colliderRects.size() == 1) {
            return RectUtils::IsIntersect(checkRect, _firstColliderRect);
        }
        return CheckIntersection(checkRect, _colliderRects);
    }
    static bool CheckIntersection(const Rect& checkRect, const std::vector<Rect>& colliderRects);
    // The reach of a kind that reacts only to steps meeting its colliders: the box around
    // them, or nowhere without any.
    VoteReach ReachOfColliders(Rect& area) const;

  protected:
    // The kind's own set-up, after the object is registered and its rectangles measured.
    virtual void Initialization() = 0;

    void OnFirstFrame() final;

  private:
    std::int32_t _id = 0;
    std::vector<Rect> _colliderRects;
    Rect _firstColliderRect;
};

}  // namespace tarn
