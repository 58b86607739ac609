#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"

namespace tarn {

class ComponentRegistry;
class GameObject;
class Scene;

// The one file format for object templates and screens, read from JSON.
//
// An object:
//   { "name": "Coin", "active": true,
//     "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//     "prefab": "Prefab/Other",            // optional: build that template here
//     "components": [ { "type": "BoxCollider2D", "enabled": true, "size": [1, 1] } ],
//     "children": [ ...objects... ] }
// A template file is one object; a screen file is { "objects": [ ...objects... ] }.
// See docs/ENGINE.md for the field values and references.
class TemplateLibrary {
  public:
    // The parsed document of a template, read once and kept; nullptr (with a log line) when
    // the resource is missing or is not valid JSON.
    static std::shared_ptr<const nlohmann::json> Get(std::string_view templatePath);
    static void ClearCache();
};

// Builds objects from parsed documents into a scene. Built objects take no callbacks until
// the caller hands the roots to Scene::CreateLoaded.
class ObjectTreeBuilder {
  public:
    ObjectTreeBuilder(Scene& scene, const ComponentRegistry& registry);
    ~ObjectTreeBuilder();

    // A whole template under `parent`; nullptr when the template cannot be read.
    GameObject* BuildTemplate(std::string_view templatePath, GameObject* parent);
    // A screen document's top-level objects; `file` names it in log lines.
    std::vector<GameObject*> BuildScreen(const nlohmann::json& document, std::string_view file);

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::vector<GameObject*> _built;
};

}  // namespace tarn
