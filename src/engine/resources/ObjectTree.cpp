/*
 * Builds trees of scene objects from JSON templates and screen files. TemplateLibrary finds,
 * parses and caches the documents; the builder then turns a template into an instance either by
 * walking its JSON or by running a recipe compiled from it. Both ways must give the same objects
 * in the same order, so a change to one has to be made in the other. Each file being built has its
 * own scope, which queues references between objects and resolves them once that file's whole tree
 * exists.
 */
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

// Gives the name used in log messages: relative to the asset root where that can be worked out,
// else the full located path, or the resource path itself when nothing is found. The error code
// keeps std::filesystem::relative from throwing; on failure it returns an empty path.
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
    // Both caches belong to one asset root, so a new generation empties them together. _rootKnown
    // forces this on the first call, before any generation has been recorded. Clearing destroys
    // the entries, so an Entry pointer or file name taken from them must not be held across a
    // change of root.
    if (!_rootKnown || _rootGeneration != Resources::RootGeneration()) {
        _byFile.clear();
        _byName.clear();
        _rootGeneration = Resources::RootGeneration();
        _rootKnown = true;
    }
}

std::pair<std::shared_ptr<const nlohmann::json>, const std::string*> TemplateLibrary::Named(
    std::string_view templatePath) {
    Entry* entry = Find(templatePath);
    if (entry == nullptr) {
        return {nullptr, nullptr};
    }
    // The document is shared with the caller, but the file name is a pointer into the cache's
    // entry and lasts only as long as that entry.
    return {entry->document, &entry->fileName};
}

// Looks up by the path as asked for, and loads on a miss. With `report` false a failure stays
// silent, which lets Compile try a nested template without writing to the log.
TemplateLibrary::Entry* TemplateLibrary::Find(std::string_view templatePath, bool report) {
    FollowAssetRoot();
    if (auto it = _byName.find(templatePath); it != _byName.end()) {
        return &it->second;
    }
    std::shared_ptr<const nlohmann::json> document = Load(templatePath, report);
    if (!document) {
        return nullptr;  // not kept: a file that appears later is found then
    }
    Entry entry;
    entry.document = std::move(document);
    entry.fileName = FileName(templatePath);
    return &_byName.emplace(std::string(templatePath), std::move(entry)).first->second;
}

std::shared_ptr<const nlohmann::json> TemplateLibrary::Load(std::string_view templatePath,
                                                            bool report) {
    auto located = Resources::Locate(templatePath);
    if (!located) {
        if (report) {
            Log::Error("Template not found: " + std::string(templatePath));
        }
        return nullptr;
    }
    // Documents are cached by normalised file path as well as by name, so two resource paths that
    // lead to the same file share one parsed document, though each gets its own entry and recipe.
    std::string key = located->lexically_normal().string();
    if (auto it = _byFile.find(key); it != _byFile.end()) {
        return it->second;
    }
    auto text = Resources::LoadText(templatePath);
    if (!text) {
        if (report) {
            Log::Error("Template cannot be read: " + FileName(templatePath));
        }
        return nullptr;
    }
    std::string detail;
    std::optional<nlohmann::json> document = Resources::ParseJson(*text, detail);
    if (!document) {
        if (report) {
            Log::Error("Template is not valid JSON: " + FileName(templatePath) + ": " + detail);
        }
        return nullptr;
    }
    // Const and shared: recipes keep raw pointers to values inside the document, so it must
    // neither change nor be freed while one of them holds it.
    auto shared = std::make_shared<const nlohmann::json>(std::move(*document));
    _byFile.emplace(key, shared);
    return shared;
}

// A template turned once into the steps that build it: its objects with their names and
// placements, the components to make or change with their field values already converted,
// and the steps of the templates it nests. An instance is built by running the steps, which
// reads no JSON and looks no type or field up by name. Only a template that builds without a
// word in the log gets steps; any other is built from its document every time, so every
// instance writes its messages as before.
struct RecipeStep {
    enum class Kind { Enabled, Prepared, Read };
    Kind kind = Kind::Read;
    bool enabled = false;                   // Enabled
    const FieldInfo* field = nullptr;       // Prepared and Read
    PreparedField prepared;                 // Prepared
    const nlohmann::json* value = nullptr;  // Read: a reference, or a value read per object
};

struct RecipeComponent {
    const ComponentType* type = nullptr;
    std::vector<RecipeStep> steps;  // in the entry's order
};

// One object of a recipe. An empty optional means the file did not give that member, so Run leaves
// alone what the new object or the nested template already has; a default value here would
// overwrite it.
struct RecipeNode {
    std::string name;
    std::shared_ptr<const TemplateRecipe> nested;  // the node is that template
    bool renames = false;                          // the nested template takes `name`
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    std::optional<bool> active;
    std::vector<RecipeComponent> components;
    std::vector<RecipeNode> children;
};

struct TemplateRecipe {
    // Held so that the raw `value` pointers of the steps stay valid even after the library has
    // dropped the template.
    std::shared_ptr<const nlohmann::json> document;  // what Read steps point into
    std::string file;
    RecipeNode root;
    // A template that nests nothing has depth 1; one that nests templates of depth 1 and 3 has
    // depth 4.
    int depth = 1;  // the longest chain of nested templates, this one included
};

struct ObjectTreeBuilder::Impl {
    // A reference waiting for its file to be complete. The resolver receives the object found at
    // `path`; the object, component and field names serve the error messages.
    struct Deferred {
        std::string path;
        FieldContext::Resolver resolver;
        GameObject* object;
        std::string component;
        std::string field;
    };

    // One file being built: its objects resolve their references among themselves.
    struct Scope {
        // A view only: the text it points at must outlive the scope.
        std::string_view file;
        GameObject* root = nullptr;     // a template's root
        std::vector<GameObject*> tops;  // a screen's top-level objects
        std::vector<Deferred> references;
    };

    Impl(Scene& s, const ComponentRegistry& r) : scene(s), registry(r) {}

    Scene& scene;
    const ComponentRegistry& registry;
    // Paths of the templates now being built from their documents, outermost first. Running a
    // recipe adds nothing here, which is why BuildTemplate counts the recipe's depth beforehand.
    std::vector<std::string> nesting;

    // Walks up from the object and stops at the template's root, so a message names the place
    // within the file and not where the instance hangs in the scene. A screen has no single root,
    // so there the walk goes on to the topmost parent.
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
        Log::Error(std::string(scope.file) + ": " +
                   (o != nullptr ? PathInFile(o, scope) : "(file)") + ": " + what);
    }

    void Warn(const Scope& scope, const GameObject* o, const std::string& what) const {
        Log::Warning(std::string(scope.file) + ": " +
                     (o != nullptr ? PathInFile(o, scope) : "(file)") + ": " + what);
    }

    // A path is looked up below the template's root, or among the top-level objects of a screen.
    // Objects outside the file are not found, so a template cannot refer to the tree it is placed
    // in.
    GameObject* Lookup(const Scope& scope, std::string_view path) const {
        if (scope.root != nullptr) {
            return scope.root->Find(path);
        }
        return FindAmong(scope.tops, path);
    }

    // Must run after the file's last object is made, since a field may name an object that stands
    // later in the file.
    void ResolveReferences(Scope& scope) {
        for (Deferred& d : scope.references) {
            GameObject* target = Lookup(scope, d.path);
            // The resolver is called even when no object was found, with null; the missing target
            // is tested first below so that the message names the path and not a wrong kind of
            // component.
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
            // Reading starts from the present value, so a form that gives only some coordinates
            // leaves the others as they are. For a template instance those are the values the
            // template set. When reading fails nothing is set.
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

    // Sets one field from its file value; a reference it holds is found once the file is built.
    void SetField(const ComponentType& type, const FieldInfo& field, const nlohmann::json& value,
                  Component& c, GameObject* o, Scope& scope) {
        // A field that refers to another object hands over a path and a resolver here instead of a
        // value, as the target may not exist yet. The names are copied along for the message
        // ResolveReferences may have to write.
        FieldContext ctx(registry, [&](std::string path, FieldContext::Resolver r) {
            scope.references.push_back({std::move(path), std::move(r), o, type.name, field.name});
        });
        std::string error;
        // An exception from a field's setter becomes an ordinary report, so one bad value costs
        // that field and the rest of the file is still built.
        try {
            error = field.set(c, value, ctx);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty()) {
            Report(scope, o, type.name + "." + field.name + ": " + error);
        }
    }

    void ApplyFields(const nlohmann::json& entry, const ComponentType& type, Component& c,
                     GameObject* o, Scope& scope) {
        // nlohmann::json keeps an object's members sorted by key, so fields are set in that order
        // and not in the order they were written. CompileComponent walks entries the same way,
        // which keeps its steps in the same order.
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
            const FieldInfo* field = type.FindField(key);
            if (field == nullptr) {
                Warn(scope, o, type.name + " has no field '" + key + "'");
                continue;
            }
            SetField(type, *field, *it, c, o, scope);
        }
    }

    // The component an entry of a template instance changes: the first of its type that no
    // earlier entry changed; nullptr when there is none left (the entry adds one).
    static Component* Changed(const GameObject* o, const std::string& typeName,
                              const std::vector<Component*>& overridden) {
        for (Component* c : o->GetAllComponents()) {
            if (c->GetTypeName() == typeName &&
                std::find(overridden.begin(), overridden.end(), c) == overridden.end()) {
                return c;
            }
        }
        return nullptr;
    }

    // A new component of `type` on `o`; nullptr (reported) when it cannot be made.
    Component* Make(const ComponentType& type, GameObject* o, Scope& scope) {
        std::unique_ptr<Component> made;
        try {
            made = registry.Create(type);
        } catch (const std::exception& e) {
            Report(scope, o, "cannot make " + type.name + ": " + e.what());
            return nullptr;
        }
        if (!made) {
            Report(scope, o, "'" + type.name + "' is a base type and cannot be made");
            return nullptr;
        }
        // The object takes ownership; the pointer returned is for filling in the fields.
        return o->Attach(std::move(made));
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
            // An entry that is not an object is given end(), so the single test below covers both
            // that case and a missing type.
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
            // On a plain object each entry makes a new component, so two entries of one type give
            // two components. On an instance whose template has one component of that type, the
            // first entry changes it and the second adds another.
            Component* target = instance ? Changed(o, typeName, overridden) : nullptr;
            if (target == nullptr) {
                target = Make(*type, o, scope);
                if (target == nullptr) {
                    continue;
                }
            }
            // A component just added is recorded too; otherwise the next entry of the same type
            // would find it and change it instead of adding its own.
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
        // The default name, also used when "name" is present but is not text.
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end() && it->is_string()) {
            name = it->get<std::string>();
        }
        GameObject* o = nullptr;
        bool instance = false;
        if (auto it = node.find("prefab"); it != node.end()) {
            if (it->is_string()) {
                // The nested template is built whole, with its own references resolved, before
                // this node's name, placement, components and children are laid over it. Renaming
                // its root here therefore cannot break a path inside the template.
                o = BuildTemplate(it->get<std::string>(), parent);
                instance = o != nullptr;
                if (o == nullptr) {
                    // A plain object stands in for a template that failed, so this node's
                    // placement, components and children still have somewhere to go. `instance`
                    // stays false, so its component entries are added and not matched.
                    o = scene.CreateObjectForLoad(name, parent);
                    Report(scope, o,
                           "template '" + it->get<std::string>() + "' could not be built");
                }
            } else {
                o = scene.CreateObjectForLoad(name, parent);
                Report(scope, o, "prefab: expected a resource path");
            }
            if (node.contains("name")) {
                o->SetName(name);
            }
        } else {
            o = scene.CreateObjectForLoad(name, parent);
        }
        // Set before anything below the node is read, because message paths stop at this root and
        // the references are looked up from it.
        if (scopeRoot) {
            scope.root = o;
        }
        ReadPlacement(node, o, scope);
        ReadComponents(node, o, scope, instance);
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Report(scope, o, "children: expected a list");
            } else {
                // Children are added below the object, so on an instance they join those the
                // template brought. A child that fails is reported by its own call and the loop
                // goes on with the next.
                for (const nlohmann::json& child : *it) {
                    BuildNode(child, o, scope, false);
                }
            }
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (!KnownMember(it.key())) {
                Warn(scope, o, "unknown member '" + it.key() + "'");
            }
        }
        return o;
    }

    // Returns null when the template includes itself, is nested too deep or cannot be loaded; each
    // case is logged on the way, and BuildNode puts a plain object in its place.
    GameObject* BuildTemplate(std::string_view path, GameObject* parent) {
        // Stops both a path that is already being built and a chain that has grown too long: with
        // 16 templates open, a 17th is refused.
        if (std::find(nesting.begin(), nesting.end(), path) != nesting.end() ||
            static_cast<int>(nesting.size()) >= kMaxNesting) {
            Log::Error("Template '" + std::string(path) + "' includes itself");
            return nullptr;
        }
        TemplateLibrary::Entry* entry = scene.Shared<TemplateLibrary>().Find(path);
        if (entry == nullptr) {
            return nullptr;
        }
        std::shared_ptr<const TemplateRecipe> recipe = RecipeFor(path, *entry);
        // A recipe is run only if its whole chain fits under the limit. With 3 templates open and
        // a recipe of depth 14, 3 + 14 = 17 exceeds 16, so the document is walked instead; each
        // level down gives 17 again, until the check above refuses the one that goes too deep and
        // logs it.
        if (recipe != nullptr && static_cast<int>(nesting.size()) + recipe->depth <= kMaxNesting) {
            return Run(*recipe, parent);
        }
        // An own share of the document keeps the nodes being walked alive whatever happens to the
        // cache entry during the build.
        const std::shared_ptr<const nlohmann::json> document = entry->document;
        nesting.emplace_back(path);
        Scope scope;
        scope.file = entry->fileName;
        GameObject* root = BuildNode(*document, parent, scope, true);
        // Done before returning to the enclosing file, so a template's references see its own
        // objects and none that the enclosing node adds afterwards.
        ResolveReferences(scope);
        nesting.pop_back();
        return root;
    }

    // The members both ways of building understand. A new one must be added here and handled in
    // BuildNode, Compile and Run; with the name listed but Compile left as it is, recipes would
    // silently drop it.
    static bool KnownMember(const std::string& key) {
        static const char* const known[] = {"name",  "active",     "position", "rotation",
                                            "scale", "components", "children", "prefab"};
        return std::any_of(std::begin(known), std::end(known),
                           [&](const char* k) { return key == k; });
    }

    // --- building steps ---

    std::shared_ptr<const TemplateRecipe> RecipeFor(std::string_view path,
                                                    TemplateLibrary::Entry& entry) {
        // Compiled once per entry, and a failure is remembered as a null recipe so that it isn't
        // tried for every instance. A recipe points at types and fields of one registry, so being
        // asked with another one makes it anew.
        if (!entry.recipeTried || entry.recipeRegistry != &registry) {
            // Marked first: a template met again while its own steps are made includes itself.
            entry.recipeTried = true;
            entry.recipeRegistry = &registry;
            entry.recipe = nullptr;
            auto recipe = std::make_shared<TemplateRecipe>();
            recipe->document = entry.document;
            recipe->file = entry.fileName;
            // Lets Compile recognise a template that comes round to itself while its steps are
            // still being made.
            compiling.emplace_back(path);
            const bool made = Compile(*entry.document, recipe->root, *recipe);
            compiling.pop_back();
            // A recipe that failed halfway or is too deep is dropped here, so Compile may leave
            // its output incomplete when it returns false.
            if (made && recipe->depth <= kMaxNesting) {
                entry.recipe = std::move(recipe);
            }
        }
        return entry.recipe;
    }

    // False where building the node would write to the log or read the present value of what
    // it sets.
    bool Compile(const nlohmann::json& node, RecipeNode& out, TemplateRecipe& recipe) {
        if (!node.is_object()) {
            return false;
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (!KnownMember(it.key())) {
                return false;
            }
        }
        out.name = "GameObject";
        if (auto it = node.find("name"); it != node.end() && it->is_string()) {
            out.name = it->get<std::string>();
        }
        if (auto it = node.find("prefab"); it != node.end()) {
            if (!it->is_string()) {
                return false;
            }
            const std::string& path = it->get_ref<const std::string&>();
            // A template that includes itself gets no recipe, and neither do the templates on the
            // way to it; building from the documents then reports the loop.
            if (std::find(compiling.begin(), compiling.end(), path) != compiling.end()) {
                return false;
            }
            // Silent on failure, because this is only a trial: the build from the document looks
            // the template up again and writes the message.
            TemplateLibrary::Entry* entry = scene.Shared<TemplateLibrary>().Find(path, false);
            out.nested = entry != nullptr ? RecipeFor(path, *entry) : nullptr;
            if (out.nested == nullptr) {
                return false;
            }
            // Nodes at every level of the file raise the same recipe's depth, so it ends as the
            // longest chain and not as the number of nested templates.
            recipe.depth = std::max(recipe.depth, out.nested->depth + 1);
            // The same test BuildNode uses: the member's presence counts, so without a "name" the
            // nested root keeps the name its own template gave it.
            out.renames = node.contains("name");
        }
        const std::pair<const char*, std::optional<Vector3>*> placement[] = {
            {"position", &out.position}, {"rotation", &out.rotation}, {"scale", &out.scale}};
        for (const auto& [key, slot] : placement) {
            if (auto it = node.find(key); it != node.end()) {
                Vector3 v;
                if (!it->is_array() || !detail::ReadVector3(*it, v).empty()) {
                    return false;  // an object form keeps the other coordinates
                }
                *slot = v;
            }
        }
        if (auto it = node.find("active"); it != node.end()) {
            if (!it->is_boolean()) {
                return false;
            }
            out.active = it->get<bool>();
        }
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                return false;
            }
            for (const nlohmann::json& entry : *it) {
                if (!CompileComponent(entry, out.components.emplace_back())) {
                    return false;
                }
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                return false;
            }
            for (const nlohmann::json& child : *it) {
                // The child is compiled in place. The recursion grows only the child's own lists,
                // so the reference stays valid until the next emplace_back here.
                if (!Compile(child, out.children.emplace_back(), recipe)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Turns one component entry into a type and its steps. It returns false wherever
    // ReadComponents or ApplyFields would write a message, which leaves that template to be built
    // from its document.
    bool CompileComponent(const nlohmann::json& entry, RecipeComponent& out) {
        const auto typeEntry = entry.is_object() ? entry.find("type") : entry.end();
        if (typeEntry == entry.end() || !typeEntry->is_string()) {
            return false;
        }
        out.type = registry.Find(typeEntry->get_ref<const std::string&>());
        if (out.type == nullptr || !out.type->create) {
            return false;
        }
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") {
                continue;
            }
            RecipeStep& step = out.steps.emplace_back();
            if (key == "enabled") {
                if (!it->is_boolean()) {
                    return false;
                }
                step.kind = RecipeStep::Kind::Enabled;
                step.enabled = it->get<bool>();
                continue;
            }
            step.field = out.type->FindField(key);
            if (step.field == nullptr) {
                return false;
            }
            // A field that can convert its value ahead of time does so once, for all instances.
            // One without `prepare`, or whose `prepare` gives back nothing, becomes a Read step
            // and goes through SetField for each instance.
            if (step.field->prepare) {
                step.prepared = step.field->prepare(*it, registry);
            }
            step.kind = step.prepared ? RecipeStep::Kind::Prepared : RecipeStep::Kind::Read;
            // Points into the document that the recipe holds, so no JSON is copied.
            step.value = &*it;
        }
        return true;
    }

    // Each template run gets a fresh scope, nested ones included, so references resolve within
    // their own file just as in BuildTemplate.
    GameObject* Run(const TemplateRecipe& recipe, GameObject* parent) {
        Scope scope;
        scope.file = recipe.file;
        GameObject* root = Run(recipe.root, parent, scope, true);
        ResolveReferences(scope);
        return root;
    }

    // Follows BuildNode step by step: the nested template or a new object, then placement,
    // components and children. The order matters, since later steps override what the nested
    // template set.
    GameObject* Run(const RecipeNode& node, GameObject* parent, Scope& scope, bool scopeRoot) {
        GameObject* o = nullptr;
        if (node.nested != nullptr) {
            o = Run(*node.nested, parent);
            if (node.renames) {
                o->SetName(node.name);
            }
        } else {
            o = scene.CreateObjectForLoad(node.name, parent);
            // Room for the listed components is made at once. A nested template's root already has
            // its components, so this is done for new objects only.
            o->ReserveComponents(node.components.size());
        }
        if (scopeRoot) {
            scope.root = o;
        }
        Transform& t = o->GetTransform();
        if (node.position) {
            t.SetLocalPosition(*node.position);
        }
        if (node.rotation) {
            t.SetLocalRotation(*node.rotation);
        }
        if (node.scale) {
            t.SetLocalScale(*node.scale);
        }
        if (node.active) {
            o->SetActive(*node.active);
        }
        std::vector<Component*> overridden;
        for (const RecipeComponent& entry : node.components) {
            // The matching rule of ReadComponents: entries change the nested template's components
            // first and add new ones when no unchanged one of the type is left.
            Component* target =
                node.nested != nullptr ? Changed(o, entry.type->name, overridden) : nullptr;
            if (target == nullptr) {
                target = Make(*entry.type, o, scope);
                // The type was checked when the recipe was made, but creating a component can
                // still throw. Make has reported it by then, and only this entry is skipped.
                if (target == nullptr) {
                    continue;
                }
            }
            if (node.nested != nullptr) {
                overridden.push_back(target);
            }
            for (const RecipeStep& step : entry.steps) {
                switch (step.kind) {
                    case RecipeStep::Kind::Enabled:
                        target->SetEnabled(step.enabled);
                        break;
                    case RecipeStep::Kind::Prepared:
                        // Conversion is already done, yet applying the value to the component may
                        // still throw. It is reported in the form SetField uses, so the log reads
                        // the same either way.
                        try {
                            step.prepared(*target);
                        } catch (const std::exception& e) {
                            Report(scope, o,
                                   entry.type->name + "." + step.field->name + ": " + e.what());
                        }
                        break;
                    case RecipeStep::Kind::Read:
                        // The one step that reads JSON for each instance. References come through
                        // here, because the object they lead to differs from instance to instance;
                        // SetField queues them in this scope.
                        SetField(*entry.type, *step.field, *step.value, *target, o, scope);
                        break;
                }
            }
        }
        for (const RecipeNode& child : node.children) {
            Run(child, o, scope, false);
        }
        return o;
    }

    // Kept apart from `nesting`, because a recipe may be made in the middle of a build: that list
    // holds templates being built, this one templates being compiled.
    std::vector<std::string> compiling;  // the templates whose steps are being made

    std::vector<GameObject*> BuildScreen(const nlohmann::json& document, std::string_view file) {
        Scope scope;
        scope.file = file;
        // For a value that is not an object, find returns end(), so the lookup may come before the
        // is_object test.
        auto it = document.find("objects");
        if (!document.is_object() || it == document.end() || !it->is_array()) {
            Report(scope, nullptr, "a screen file needs an \"objects\" list");
            return {};
        }
        for (const nlohmann::json& node : *it) {
            // Entries that cannot be built come back null, already reported, and are left out, so
            // the result can be shorter than the file's list. No node is marked as the scope's
            // root, which makes Lookup search `tops`.
            if (GameObject* o = BuildNode(node, nullptr, scope, false)) {
                scope.tops.push_back(o);
            }
        }
        // Waits for the last top-level object, so that one part of a screen can refer to another
        // that comes later in the list.
        ResolveReferences(scope);
        return scope.tops;
    }
};

// The builder keeps references to both, so the scene and the registry must outlive it.
ObjectTreeBuilder::ObjectTreeBuilder(Scene& scene, const ComponentRegistry& registry)
    : _impl(std::make_unique<Impl>(scene, registry)) {}

// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
ObjectTreeBuilder::~ObjectTreeBuilder() = default;

GameObject* ObjectTreeBuilder::BuildTemplate(std::string_view templatePath, GameObject* parent) {
    return _impl->BuildTemplate(templatePath, parent);
}

std::vector<GameObject*> ObjectTreeBuilder::BuildScreen(const nlohmann::json& document,
                                                        std::string_view file) {
    return _impl->BuildScreen(document, file);
}

}  // namespace tarn
