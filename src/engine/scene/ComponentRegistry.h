#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

class ComponentRegistry;

// What a field holds, as far as files are concerned.
enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    Text,  // also resource paths: sprites, clips, templates, resolved by their users
    Vector2,
    Vector3,
    Color,
    Enum,
    ObjectRef,     // GameObject*, written as an object path of the same file
    ComponentRef,  // T* for a component type T, written as the path of the object holding it
    List,
    Custom,
};

// Handed to field setters while one file is built: where we are (for messages) and a way to
// put off reference fields until every object of the file exists.
class FieldContext {
  public:
    using Resolver = std::function<bool(GameObject* target)>;
    using Deferrer = std::function<void(std::string path, Resolver resolver)>;

    FieldContext(const ComponentRegistry& registry, Deferrer defer)
        : _registry(&registry), _defer(std::move(defer)) {}

    const ComponentRegistry& Registry() const { return *_registry; }
    // Calls `resolver` with the object at `path` (nullptr when the path names nothing) once the
    // whole file is built and before any of its components is created. A resolver returning
    // false reports a reference of the wrong kind.
    void DeferReference(std::string path, Resolver resolver) const {
        _defer(std::move(path), std::move(resolver));
    }

  private:
    const ComponentRegistry* _registry;
    Deferrer _defer;
};

// Sets a field of a component from its file value; returns "" on success or what was wrong.
using FieldSetter = std::function<std::string(Component&, const nlohmann::json&, FieldContext&)>;

// A file value converted once, for the many objects built from one template: applying it sets
// the field exactly as the setter does from that value.
using PreparedField = std::function<void(Component&)>;
// Converts a file value ahead of the objects it will be set on; an empty function where the
// value has to be read for each object again: a reference (found in each object's own tree),
// or a wrong value, whose message each object's building writes.
using FieldPreparer = std::function<PreparedField(const nlohmann::json&, const ComponentRegistry&)>;

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Custom;
    FieldSetter set;
    FieldPreparer prepare;  // may be empty: the value is then always read through `set`
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view fieldName) const;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// The file value of one field type. Access gives the storage at the time of writing, so that
// reference fields resolved later still land in the right place. Whole tells whether a value
// sets the field with no reference to resolve, so that it can be converted once for every
// object it is set on.
template <class M>
struct FieldTraits;

template <class M>
using Access = std::function<M&()>;

std::string ReadBool(const nlohmann::json& j, bool& out);
std::string ReadInt(const nlohmann::json& j, std::int64_t& out);
std::string ReadDouble(const nlohmann::json& j, double& out);
std::string ReadText(const nlohmann::json& j, std::string& out);
std::string ReadVector2(const nlohmann::json& j, Vector2& out);
std::string ReadVector3(const nlohmann::json& j, Vector3& out);
std::string ReadColor(const nlohmann::json& j, Color& out);
std::string ReadEnum(const nlohmann::json& j, const ComponentRegistry& registry,
                     std::type_index type, std::int64_t& out);
// A path text, or null for "no object".
std::string ReadPath(const nlohmann::json& j, std::string& out, bool& isNull);

template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool Whole(const nlohmann::json&) { return true; }
    static std::string Set(const nlohmann::json& j, const Access<bool>& at, FieldContext&) {
        bool v = false;
        std::string error = ReadBool(j, v);
        if (error.empty()) {
            at() = v;
        }
        return error;
    }
};

template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldTraits<M> {
    static constexpr FieldKind kind = FieldKind::Int;
    static bool Whole(const nlohmann::json&) { return true; }
    static std::string Set(const nlohmann::json& j, const Access<M>& at, FieldContext&) {
        std::int64_t v = 0;
        std::string error = ReadInt(j, v);
        if (error.empty()) {
            at() = static_cast<M>(v);
        }
        return error;
    }
};

template <class M>
requires std::is_floating_point_v<M>
struct FieldTraits<M> {
    static constexpr FieldKind kind =
        std::is_same_v<M, float> ? FieldKind::Float : FieldKind::Double;
    static bool Whole(const nlohmann::json&) { return true; }
    static std::string Set(const nlohmann::json& j, const Access<M>& at, FieldContext&) {
        double v = 0;
        std::string error = ReadDouble(j, v);
        if (error.empty()) {
            at() = static_cast<M>(v);
        }
        return error;
    }
};

// A field of a type one reader takes whole.
template <class T, FieldKind K, std::string (*Read)(const nlohmann::json&, T&)>
struct WholeFieldTraits {
    static constexpr FieldKind kind = K;
    static bool Whole(const nlohmann::json&) { return true; }
    static std::string Set(const nlohmann::json& j, const Access<T>& at, FieldContext&) {
        T v{};
        std::string error = Read(j, v);
        if (error.empty()) {
            at() = std::move(v);
        }
        return error;
    }
};

template <>
struct FieldTraits<std::string> : WholeFieldTraits<std::string, FieldKind::Text, ReadText> {};
template <>
struct FieldTraits<Vector2> : WholeFieldTraits<Vector2, FieldKind::Vector2, ReadVector2> {};
template <>
struct FieldTraits<Vector3> : WholeFieldTraits<Vector3, FieldKind::Vector3, ReadVector3> {};
template <>
struct FieldTraits<Color> : WholeFieldTraits<Color, FieldKind::Color, ReadColor> {};

template <class M>
requires std::is_enum_v<M>
struct FieldTraits<M> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static bool Whole(const nlohmann::json&) { return true; }
    static std::string Set(const nlohmann::json& j, const Access<M>& at, FieldContext& ctx) {
        std::int64_t v = 0;
        std::string error = ReadEnum(j, ctx.Registry(), typeid(M), v);
        if (error.empty()) {
            at() = static_cast<M>(v);
        }
        return error;
    }
};

// A reference field: the path is read now and followed once the whole tree is built; `pick`
// turns the object found into the field's value (nullptr when it does not fit).
template <class P, class Pick>
std::string SetReference(const nlohmann::json& j, const Access<P>& at, FieldContext& ctx,
                         Pick pick) {
    std::string path;
    bool isNull = false;
    std::string error = ReadPath(j, path, isNull);
    if (!error.empty()) {
        return error;
    }
    if (isNull) {
        at() = nullptr;
        return {};
    }
    ctx.DeferReference(std::move(path), [at, pick](GameObject* target) {
        P value = target != nullptr ? pick(target) : nullptr;
        at() = value;
        return value != nullptr;
    });
    return {};
}

template <>
struct FieldTraits<GameObject*> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static bool Whole(const nlohmann::json&) { return false; }
    static std::string Set(const nlohmann::json& j, const Access<GameObject*>& at,
                           FieldContext& ctx) {
        return SetReference(j, at, ctx, [](GameObject* target) { return target; });
    }
};

template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<C*> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static bool Whole(const nlohmann::json&) { return false; }
    static std::string Set(const nlohmann::json& j, const Access<C*>& at, FieldContext& ctx) {
        return SetReference(j, at, ctx,
                            [](GameObject* target) { return target->template GetComponent<C>(); });
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    static bool Whole(const nlohmann::json& j) {
        return j.is_array() && std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) {
                   return FieldTraits<E>::Whole(e);
               });
    }
    static std::string Set(const nlohmann::json& j, const Access<std::vector<E>>& at,
                           FieldContext& ctx) {
        if (!j.is_array()) {
            return "expected a list";
        }
        at().assign(j.size(), E{});
        for (std::size_t i = 0; i < j.size(); ++i) {
            Access<E> element = [at, i]() -> E& {
                std::vector<E>& v = at();
                if (i >= v.size()) {
                    v.resize(i + 1);  // the list was replaced before a late reference landed
                }
                return v[i];
            };
            std::string error = FieldTraits<E>::Set(j[i], element, ctx);
            if (!error.empty()) {
                return "item " + std::to_string(i) + ": " + error;
            }
        }
        return {};
    }
};

// A value that every object built from one template shares and none changes: read once, and
// each further object takes another hold of the same value rather than a copy of it.
template <class E>
struct FieldTraits<std::shared_ptr<const E>> {
    static constexpr FieldKind kind = FieldTraits<E>::kind;
    static bool Whole(const nlohmann::json& j) { return FieldTraits<E>::Whole(j); }
    static std::string Set(const nlohmann::json& j, const Access<std::shared_ptr<const E>>& at,
                           FieldContext& ctx) {
        auto value = std::make_shared<E>();
        Access<E> into = [&value]() -> E& { return *value; };
        std::string error = FieldTraits<E>::Set(j, into, ctx);
        if (error.empty()) {
            at() = std::move(value);
        }
        return error;
    }
};

}  // namespace detail

// Describes one component type while it is registered:
//   registry.Register<LockObject>("LockObject")
//       .Inherits<BaseMapObject>()
//       .Field("KeyType", &LockObject::KeyType);
template <class T>
class ComponentTypeBuilder {
  public:
    ComponentTypeBuilder(ComponentRegistry& registry, ComponentType& type)
        : _registry(&registry), _type(&type) {}

    // A public data member of T (or of a base of T) of a supported kind.
    template <class Owner, class M>
    requires std::is_base_of_v<Owner, T> ComponentTypeBuilder& Field(std::string name,
                                                                     M Owner::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = detail::FieldTraits<M>::kind;
        info.set = [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
            T* self = static_cast<T*>(&c);
            detail::Access<M> at = [self, member]() -> M& {
                return static_cast<Owner*>(self)->*member;
            };
            return detail::FieldTraits<M>::Set(j, at, ctx);
        };
        info.prepare = [member](const nlohmann::json& j,
                                const ComponentRegistry& registry) -> PreparedField {
            if (!detail::FieldTraits<M>::Whole(j)) {
                return {};
            }
            M value{};
            detail::Access<M> at = [&value]() -> M& { return value; };
            FieldContext ctx(registry, [](std::string, FieldContext::Resolver) {});
            if (!detail::FieldTraits<M>::Set(j, at, ctx).empty()) {
                return {};
            }
            return [member, value = std::move(value)](Component& c) {
                static_cast<Owner*>(static_cast<T*>(&c))->*member = value;
            };
        };
        Add(std::move(info));
        return *this;
    }

    // A field with its own reading: `set` returns "" or what was wrong with the value.
    ComponentTypeBuilder& Custom(
        std::string name,
        std::function<std::string(T&, const nlohmann::json&, FieldContext&)> set) {
        Add(CustomInfo(std::move(name), std::move(set)));
        return *this;
    }

    // The same with a conversion done once per template: `prepare` returns what sets the field
    // from the value, or an empty function where `set` has to read it for each object.
    ComponentTypeBuilder& Custom(
        std::string name, std::function<std::string(T&, const nlohmann::json&, FieldContext&)> set,
        std::function<std::function<void(T&)>(const nlohmann::json&)> prepare) {
        FieldInfo info = CustomInfo(std::move(name), std::move(set));
        info.prepare = [prepare = std::move(prepare)](const nlohmann::json& j,
                                                      const ComponentRegistry&) -> PreparedField {
            std::function<void(T&)> apply = prepare(j);
            if (!apply) {
                return {};
            }
            return [apply = std::move(apply)](Component& c) { apply(static_cast<T&>(c)); };
        };
        Add(std::move(info));
        return *this;
    }

    // Copies the fields of an already registered base type.
    template <class Base>
    requires std::is_base_of_v<Base, T> ComponentTypeBuilder& Inherits();

    ComponentType& Type() { return *_type; }

  private:
    static FieldInfo CustomInfo(
        std::string name,
        std::function<std::string(T&, const nlohmann::json&, FieldContext&)> set) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldKind::Custom;
        info.set = [set = std::move(set)](Component& c, const nlohmann::json& j,
                                          FieldContext& ctx) {
            return set(static_cast<T&>(c), j, ctx);
        };
        return info;
    }

    void Add(FieldInfo info) {
        for (FieldInfo& f : _type->fields) {
            if (f.name == info.name) {
                f = std::move(info);
                return;
            }
        }
        _type->fields.push_back(std::move(info));
    }

    ComponentRegistry* _registry;
    ComponentType* _type;
};

// Maps component type names to factories and settable fields, and enumerations to their
// value names. Each layer fills it from an explicit function called at start-up
// (RegisterEngineComponents, then the game's own), so nothing depends on static initialisers.
class ComponentRegistry {
  public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registers (or replaces) a default-constructible component type under `name`.
    template <class T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
        ComponentTypeBuilder<T> Register(std::string name) {
        ComponentType& type = Emplace(name, typeid(T));
        type.create = [] { return std::unique_ptr<Component>(MakeComponent<T>()); };
        return ComponentTypeBuilder<T>(*this, type);
    }

    // A base type whose fields derived types take with Inherits<T>(); files cannot make
    // one (it may be abstract).
    template <class T>
    requires std::is_base_of_v<Component, T> ComponentTypeBuilder<T> RegisterBase(
        std::string name) {
        ComponentType& type = Emplace(name, typeid(T));
        type.create = nullptr;
        return ComponentTypeBuilder<T>(*this, type);
    }

    // The names of an enumeration's values, as files write them.
    template <class E>
    requires std::is_enum_v<E>
    void RegisterEnum(std::string enumName,
                      std::initializer_list<std::pair<const char*, E>> values) {
        EnumTable& table = _enums[std::type_index(typeid(E))];
        table.name = std::move(enumName);
        table.values.clear();
        for (const auto& [text, value] : values) {
            table.values.emplace_back(text, static_cast<std::int64_t>(value));
        }
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    // A new component of the named type, with its type name set; nullptr for unknown names
    // and base types.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::unique_ptr<Component> Create(const ComponentType& type) const;

    // Enumeration value by name; false when the enumeration or the name is unknown.
    bool EnumValue(std::type_index type, std::string_view name, std::int64_t& out) const;
    // The name of a value, or "" when unknown.
    std::string EnumName(std::type_index type, std::int64_t value) const;

  private:
    struct EnumTable {
        std::string name;
        std::vector<std::pair<std::string, std::int64_t>> values;
    };

    ComponentType& Emplace(const std::string& name, std::type_index type);

    std::vector<std::unique_ptr<ComponentType>> _types;
    std::map<std::string, ComponentType*, std::less<>> _byName;
    std::map<std::type_index, ComponentType*> _byType;
    std::map<std::type_index, EnumTable> _enums;
};

template <class T>
template <class Base>
requires std::is_base_of_v<Base, T> ComponentTypeBuilder<T>
&ComponentTypeBuilder<T>::Inherits() {
    if (const ComponentType* base = _registry->Find(typeid(Base))) {
        for (const FieldInfo& f : base->fields) {
            Add(f);  // setters cast to Base, which T derives from
        }
    }
    return *this;
}

}  // namespace tarn
