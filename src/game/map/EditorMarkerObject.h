#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/IMapObject.h"

namespace tarn {

// A fresh map object number, for the marks below.
std::int32_t NewEditorMarkerId();

// A mark of the level-building scene that the exporter reads (the map's extent, the player's
// start): it never blocks the player, has no colliders and is never registered with the map.
template <MapObjectKind K>
class EditorMarkerObject : public Component, public IMapObject {
  public:
    static constexpr MapObjectKind Kind = K;
    MapObjectKind GetKind() const override { return Kind; }

    std::string TemplatePath;

    // A fresh number on every call: the object is never registered, so nothing keys on it.
    std::int32_t GetId() const override { return NewEditorMarkerId(); }
    bool CanPlayerMove(const CanPlayerMoveQuestion&) override { return true; }
    VoteReach GetVoteReach(Rect&) const override { return VoteReach::Nowhere; }
    std::string GetTemplatePath() const override { return TemplatePath; }
    GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::optional<std::vector<Map2DCollider>> GetColliders() const override { return std::nullopt; }
    void SetColliders(const std::vector<Map2DCollider>&) override {}
};

}  // namespace tarn
