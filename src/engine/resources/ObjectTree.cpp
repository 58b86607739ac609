#include "engine/resources/ObjectTree.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tarn {

namespace {

// Templates nest through "prefab"; a chain deeper than this is a template that includes
// itself through others.
constexpr int kMaxNesting = 16;

std::string FileName(std::string_view resourcePath) {
    auto located = Resources::Locate(resourcePath);
    if (!located) {
        return std::string(resourcePath);
    }
    std::error_code ignored;
    auto relative = std::filesystem::relative(*located, Resources::AssetRoot(), ignored);
    return relative.empty() ? located->string() : relative.generic_string();
}

}  // namespace

std::shared_ptr<const nlohmann::json> TemplateLibrary::Get(std::string_view templatePath) {
    return Named(templatePath).first;
}

void TemplateLibrary::FollowAssetRoot() {
    if (!_rootKnown || _rootGeneration != Resources::RootGeneration()) {
        _byFile.clear();
        _byName.clear();
        _rootGeneration = Resources::RootGeneration();
        _rootKnown = true;
    }
}

std::pair<std::shared_ptr<const nlohmann::json>, const std::string*> TemplateLibrary::Named(
    std::string_view templatePath) {
    FollowAssetRoot();
    std::string name(templatePath);
    if (auto it = _byName.find(name); it != _byName.end()) {
        return {it->second.document, &it->second.fileName};
    }
    std::shared_ptr<const nlohmann::json> document = Load(templatePath);
    if (!document) {
        return {nullptr, nullptr};  // not kept: a file that appears later is found then
    }
    auto [it, added] = _byName.emplace(name, NamedTemplate{document, FileName(templatePath)});
    return {it->second.document, &it->second.fileName};
}

std::shared_ptr<const nlohmann::json> TemplateLibrary::Load(std::string_view templatePath) {
    auto located = Resources::Locate(templatePath);
    if (!located) {
        Log::Error("Template not found: " + std::string(templatePath));
        return nullptr;
    }
    std::string key = located->lexically_normal().string();
    if (auto it = _byFile.find(key); it != _byFile.end()) {
        return it->second;
    }
    auto text = Resources::LoadText(templatePath);
    if (!text) {
        Log::Error("Template cannot be read: " + FileName(templatePath));
        return nullptr;
    }
    std::string detail;
    std::optional<nlohmann::json> document = Resources::ParseJson(*text, detail);
    if (!document) {
        Log::Error("Template is not valid JSON: " + FileName(templatePath) + ": " + detail);
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(*document));
    _byFile.emplace(key, shared);
    return shared;
}

struct ObjectTreeBuilder::Impl {
    struct Deferred {
        std::string path;
        FieldContext::Resolver resolver;
        GameObject* object;
        std::string component;
        std::string field;
    };

    // One file being built: its objects resolve their references among themselves.
    struct Scope {
        std::string file;
        GameObject* root = nullptr;     // a template's root
        std::vector<GameObject*> tops;  // a screen's top-level objects
        std::vector<Deferred> references;
    };

    Impl(Scene& s, const ComponentRegistry& r, std::vector<GameObject*>& b)
        : scene(s), registry(r), built(b) {}

    Scene& scene;
    const ComponentRegistry& registry;
    std::vector<GameObject*>& built;
    std::vector<std::string> nesting;

    std::string PathInFile(const GameObject* o, const Scope& scope) const {
        std::string path;
        for (; o != nullptr; o = o->GetParent()) {
            path = path.empty() ? o->GetName() : o->GetName() + "/" + path;
            if (o == scope.root) {
                break;
            }
        }
        return path;
    }

    void Report(const Scope& scope, const GameObject* o, const std::string& what) const {
        Log::Error(scope.file + ": " + (o != nullptr ? PathInFile(o, scope) : "(file)") + ": " +
                   what);
    }

    void Warn(const Scope& scope, const GameObject* o, const std::string& what) const {
        Log::Warning(scope.file + ": " + (o != nullptr ? PathInFile(o, scope) : "(file)") + ": " +
                     what);
    }

    GameObject* Lookup(const Scope& scope, std::string_view path) const {
        if (scope.root != nullptr) {
            return scope.root->Find(path);
        }
        while (!path.empty() && path.front() == '/') {
            path.remove_prefix(1);
        }
        std::size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (GameObject* top : scope.tops) {
            if (top->GetName() == first) {
                return top->Find(rest);
            }
        }
        return nullptr;
    }

    void ResolveReferences(Scope& scope) {
        for (Deferred& d : scope.references) {
            GameObject* target = Lookup(scope, d.path);
            bool ok = d.resolver(target);
            if (target == nullptr) {
                Report(scope, d.object,
                       d.component + "." + d.field + ": no object at path '" + d.path + "'");
            } else if (!ok) {
                Report(scope, d.object,
                       d.component + "." + d.field + ": the object at '" + d.path +
                           "' has no component of the kind this field needs");
            }
        }
        scope.references.clear();
    }

    void ReadPlacement(const nlohmann::json& node, GameObject* o, Scope& scope) {
        Transform& t = o->GetTransform();
        auto read = [&](const char* key, auto get, auto set) {
            auto it = node.find(key);
            if (it == node.end()) {
                return;
            }
            Vector3 v = get();
            std::string error = detail::ReadVector3(*it, v);
            if (error.empty()) {
                set(v);
            } else {
                Report(scope, o, std::string(key) + ": " + error);
            }
        };
        read(
            "position", [&] { return t.GetLocalPosition(); },
            [&](Vector3 v) { t.SetLocalPosition(v); });
        read(
            "rotation", [&] { return t.GetLocalRotation(); },
            [&](Vector3 v) { t.SetLocalRotation(v); });
        read(
            "scale", [&] { return t.GetLocalScale(); }, [&](Vector3 v) { t.SetLocalScale(v); });
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean()) {
                o->SetActive(it->get<bool>());
            } else {
                Report(scope, o, "active: expected true or false");
            }
        }
    }

    void ApplyFields(const nlohmann::json& entry, const ComponentType& type, Component& c,
                     GameObject* o, Scope& scope) {
        // One context for all the fields of the entry; a reference names the field being set.
        const FieldInfo* field = nullptr;
        FieldContext ctx(registry, [&](std::string path, FieldContext::Resolver r) {
            scope.references.push_back({std::move(path), std::move(r), o, type.name, field->name});
        });
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") {
                continue;
            }
            if (key == "enabled") {
                if (it->is_boolean()) {
                    c.SetEnabled(it->get<bool>());
                } else {
                    Report(scope, o, type.name + ".enabled: expected true or false");
                }
                continue;
            }
            field = type.FindField(key);
            if (field == nullptr) {
                Warn(scope, o, type.name + " has no field '" + key + "'");
                continue;
            }
            std::string error;
            try {
                error = field->set(c, *it, ctx);
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (!error.empty()) {
                Report(scope, o, type.name + "." + key + ": " + error);
            }
        }
    }

    void ReadComponents(const nlohmann::json& node, GameObject* o, Scope& scope, bool instance) {
        auto it = node.find("components");
        if (it == node.end()) {
            return;
        }
        if (!it->is_array()) {
            Report(scope, o, "components: expected a list");
            return;
        }
        // On a template instance an entry changes the first component of its type that no
        // earlier entry changed, and adds one when there is none left.
        std::vector<Component*> overridden;
        for (const nlohmann::json& entry : *it) {
            const auto typeEntry = entry.is_object() ? entry.find("type") : entry.end();
            if (typeEntry == entry.end() || !typeEntry->is_string()) {
                Report(scope, o, "a component entry needs a \"type\" text");
                continue;
            }
            const std::string& typeName = typeEntry->get_ref<const std::string&>();
            const ComponentType* type = registry.Find(typeName);
            if (type == nullptr) {
                Report(scope, o, "unknown component type '" + typeName + "'");
                continue;
            }
            Component* target = nullptr;
            if (instance) {
                for (Component* c : o->GetAllComponents()) {
                    if (c->GetTypeName() == typeName &&
                        std::find(overridden.begin(), overridden.end(), c) == overridden.end()) {
                        target = c;
                        break;
                    }
                }
            }
            if (target == nullptr) {
                std::unique_ptr<Component> made;
                try {
                    made = registry.Create(*type);
                } catch (const std::exception& e) {
                    Report(scope, o, "cannot make " + typeName + ": " + e.what());
                    continue;
                }
                if (!made) {
                    Report(scope, o, "'" + typeName + "' is a base type and cannot be made");
                    continue;
                }
                target = o->Attach(std::move(made));
            }
            overridden.push_back(target);
            ApplyFields(entry, *type, *target, o, scope);
        }
    }

    // `scopeRoot`: the node is the root of a template file.
    GameObject* BuildNode(const nlohmann::json& node, GameObject* parent, Scope& scope,
                          bool scopeRoot) {
        if (!node.is_object()) {
            if (parent != nullptr) {
                Report(scope, parent, "a child is not an object");
            } else {
                Report(scope, nullptr, "an object entry is not an object");
            }
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end() && it->is_string()) {
            name = it->get<std::string>();
        }
        GameObject* o = nullptr;
        bool instance = false;
        if (auto it = node.find("prefab"); it != node.end()) {
            if (it->is_string()) {
                o = BuildTemplate(it->get<std::string>(), parent);
                instance = o != nullptr;
                if (o == nullptr) {
                    o = scene.CreateObjectForLoad(name, parent);
                    built.push_back(o);
                    Report(scope, o,
                           "template '" + it->get<std::string>() + "' could not be built");
                }
            } else {
                o = scene.CreateObjectForLoad(name, parent);
                built.push_back(o);
                Report(scope, o, "prefab: expected a resource path");
            }
            if (node.contains("name")) {
                o->SetName(name);
            }
        } else {
            o = scene.CreateObjectForLoad(name, parent);
            built.push_back(o);
        }
        if (scopeRoot) {
            scope.root = o;
        }
        ReadPlacement(node, o, scope);
        ReadComponents(node, o, scope, instance);
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Report(scope, o, "children: expected a list");
            } else {
                for (const nlohmann::json& child : *it) {
                    BuildNode(child, o, scope, false);
                }
            }
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            static const char* const known[] = {"name",  "active",     "position", "rotation",
                                                "scale", "components", "children", "prefab"};
            if (std::none_of(std::begin(known), std::end(known),
                             [&](const char* k) { return it.key() == k; })) {
                Warn(scope, o, "unknown member '" + it.key() + "'");
            }
        }
        return o;
    }

    GameObject* BuildTemplate(const std::string& path, GameObject* parent) {
        if (std::find(nesting.begin(), nesting.end(), path) != nesting.end() ||
            static_cast<int>(nesting.size()) >= kMaxNesting) {
            Log::Error("Template '" + path + "' includes itself");
            return nullptr;
        }
        auto [document, fileName] = scene.Shared<TemplateLibrary>().Named(path);
        if (!document) {
            return nullptr;
        }
        nesting.push_back(path);
        Scope scope;
        scope.file = *fileName;
        GameObject* root = BuildNode(*document, parent, scope, true);
        ResolveReferences(scope);
        nesting.pop_back();
        return root;
    }

    std::vector<GameObject*> BuildScreen(const nlohmann::json& document, std::string_view file) {
        Scope scope;
        scope.file = std::string(file);
        auto it = document.find("objects");
        if (!document.is_object() || it == document.end() || !it->is_array()) {
            Report(scope, nullptr, "a screen file needs an \"objects\" list");
            return {};
        }
        for (const nlohmann::json& node : *it) {
            if (GameObject* o = BuildNode(node, nullptr, scope, false)) {
                scope.tops.push_back(o);
            }
        }
        ResolveReferences(scope);
        return scope.tops;
    }
};

ObjectTreeBuilder::ObjectTreeBuilder(Scene& scene, const ComponentRegistry& registry)
    : _impl(std::make_unique<Impl>(scene, registry, _built)) {}

ObjectTreeBuilder::~ObjectTreeBuilder() = default;

GameObject* ObjectTreeBuilder::BuildTemplate(std::string_view templatePath, GameObject* parent) {
    return _impl->BuildTemplate(std::string(templatePath), parent);
}

std::vector<GameObject*> ObjectTreeBuilder::BuildScreen(const nlohmann::json& document,
                                                        std::string_view file) {
    return _impl->BuildScreen(document, file);
}

}  // namespace tarn
