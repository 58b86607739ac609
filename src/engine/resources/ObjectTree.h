#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Vector3.h"

namespace tarn {

class ComponentRegistry;
class GameObject;
class Scene;
struct TemplateRecipe;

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
//
// The parsed templates of one scene (Scene::Shared<TemplateLibrary>()), so of one engine: two
// engines read their templates each for themselves. Each file is read once while the asset root
// stays the same.
class TemplateLibrary {
  public:
    // A template as a level or screen names it: its file is found, and its name for messages
    // worked out, once; every further instance is a look-up in memory.
    struct Entry {
        std::shared_ptr<const nlohmann::json> document;
        std::string fileName;
        // The template turned into building steps on its first instance (ObjectTreeBuilder);
        // none when building it writes to the log, so that every instance writes it again.
        std::shared_ptr<const TemplateRecipe> recipe;
        const ComponentRegistry* recipeRegistry = nullptr;  // the registry it was made with
        bool recipeTried = false;
    };

    // The parsed document of a template, read once and kept; nullptr (with a log line) when
    // the resource is missing or is not valid JSON.
    std::shared_ptr<const nlohmann::json> Get(std::string_view templatePath);
    // The same with the file's name for messages (the path below the asset root); both are
    // kept by the path as given, so building a template again touches no file.
    std::pair<std::shared_ptr<const nlohmann::json>, const std::string*> Named(
        std::string_view templatePath);
    // The template's entry; nullptr when it cannot be read, written to the log if `report`.
    Entry* Find(std::string_view templatePath, bool report = true);

  private:
    std::shared_ptr<const nlohmann::json> Load(std::string_view templatePath, bool report);
    // Forgets everything read under an earlier asset root.
    void FollowAssetRoot();

    std::map<std::string, std::shared_ptr<const nlohmann::json>> _byFile;
    // Looked up by the path as given, with no copy of it made.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    std::unordered_map<std::string, Entry, PathHash, std::equal_to<>> _byName;
    unsigned _rootGeneration = 0;
    bool _rootKnown = false;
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
};

}  // namespace tarn
