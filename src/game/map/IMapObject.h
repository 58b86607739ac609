#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/level/model/MapInformation.h"
#include "game/map/CanPlayerMoveQuestion.h"
#include "game/map/MapObjectKind.h"

namespace tarn {

class GameObject;

// How far a map object's vote reaches (see IMapObject::GetVoteReach).
enum class VoteReach {
    Nowhere,     // it lets every step through and never reacts
    Area,        // only a step whose player or move rectangle meets its area
    Everywhere,  // any step, wherever the player is
};

// The one map object component every object placed from a level file carries. The loader and
// the exporter treat all kinds alike through it, and the movement query asks each registered
// object for its vote.
class IMapObject {
  public:
    virtual ~IMapObject() = default;

    // The object's registry number.
    virtual std::int32_t GetId() const = 0;
    // This object's vote on one movement step: true lets it pass. Kinds that react to the
    // player do so here, as a side effect.
    virtual bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) = 0;
    // Where a step can meet this object's vote: a step whose player and move rectangles both
    // miss `area` (strictly, as RectUtils::IsIntersect tests) is let through, and the object
    // does nothing. The movement query asks only the objects a step comes near. Read once,
    // at the first query after the object registered; the kinds that keep state between
    // steps wherever the player is reach everywhere, as does any kind that does not say.
    virtual VoteReach GetVoteReach(Rect& area) const {
        (void)area;
        return VoteReach::Everywhere;
    }
    // The template the object was made from, written back by the exporter.
    virtual std::string GetTemplatePath() const = 0;
    virtual GameObject* GetSceneObject() const = 0;
    // The offsets and sizes of its box colliders, in component order; nothing for kinds
    // without boxes.
    virtual std::optional<std::vector<Map2DCollider>> GetColliders() const = 0;
    // Overwrites the first colliders.size() boxes.
    virtual void SetColliders(const std::vector<Map2DCollider>& colliders) = 0;
    // Which kind of map object this is (the class's `Kind`).
    virtual MapObjectKind GetKind() const = 0;
};

// `object` as the kind class T when it is of T's kind, else nullptr. A kind is exact: a
// floor tile is not taken for plain scenery.
template <class T>
T* AsKind(IMapObject* object) {
    return object != nullptr && object->GetKind() == T::Kind ? static_cast<T*>(object) : nullptr;
}

}  // namespace tarn
