#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/IMapObject.h"

namespace tarn {

// Scenery placed from a level file: it takes a number on its first frame so the exporter can
// treat it like every other object, but it never enters the registry and never blocks.
class TemplateMapObject : public Component, public IMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Scenery;
    MapObjectKind GetKind() const override { return Kind; }

    std::string templatePath;

    std::int32_t GetId() const override { return _id; }
    bool CanPlayerMove(const CanPlayerMoveQuestion&) override { return true; }
    VoteReach GetVoteReach(Rect&) const override { return VoteReach::Nowhere; }
    std::string GetTemplatePath() const override { return templatePath; }
    GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::optional<std::vector<Map2DCollider>> GetColliders() const override { return std::nullopt; }
    void SetColliders(const std::vector<Map2DCollider>&) override {}

  protected:
    void OnFirstFrame() override;

  private:
    std::int32_t _id = 0;
};

}  // namespace tarn
