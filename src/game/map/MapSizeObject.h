#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/IMapObject.h"

namespace tarn {

// Marks the map's extent in the level-building scene: its world position is the map's centre
// and its local scale the map's size, which the exporter reads.
class MapSizeObject : public Component, public IMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::MapSize;
    MapObjectKind GetKind() const override { return Kind; }

    std::string TemplatePath;

    // A fresh number on every call: the object is never registered, so nothing keys on it.
    std::int32_t GetId() const override;
    bool CanPlayerMove(const CanPlayerMoveQuestion&) override { return true; }
    VoteReach GetVoteReach(Rect&) const override { return VoteReach::Nowhere; }
    std::string GetTemplatePath() const override { return TemplatePath; }
    GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::optional<std::vector<Map2DCollider>> GetColliders() const override { return std::nullopt; }
    void SetColliders(const std::vector<Map2DCollider>&) override {}
};

}  // namespace tarn
