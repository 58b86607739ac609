#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/IMapObject.h"

namespace tarn {

// Stands for the player's start position in the level-building scene; the play scene never
// creates it.
class PlayerMarkerObject : public Component, public IMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::PlayerMarker;
    MapObjectKind GetKind() const override { return Kind; }

    std::string TemplatePath;

    // A fresh number on every call, like the map size object.
    std::int32_t GetId() const override;
    bool CanPlayerMove(const CanPlayerMoveQuestion&) override { return true; }
    VoteReach GetVoteReach(Rect&) const override { return VoteReach::Nowhere; }
    std::string GetTemplatePath() const override { return TemplatePath; }
    GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::optional<std::vector<Map2DCollider>> GetColliders() const override { return std::nullopt; }
    void SetColliders(const std::vector<Map2DCollider>&) override {}
};

}  // namespace tarn
