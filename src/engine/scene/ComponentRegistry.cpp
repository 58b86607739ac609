/*
 * Keeps the component types and enumerations known by name, creates components from them, and
 * converts json values to C++ ones. Types are owned by one list, while two maps point into it for
 * lookup by name and by C++ type. The readers in detail share a convention: an empty text means
 * the value was written, any other text is the error and the value keeps its old content.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cmath>
#include <limits>

namespace tarn {

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) {
            return &f;
        }
    }
    return nullptr;
}

// Registering a known name again reuses its ComponentType, so pointers obtained earlier stay valid
// but see the new type and an empty field list. The old C++ type is dropped from _byType first, or
// it would still lead here. If one C++ type is registered under two names, lookup by type finds
// the later one.
ComponentType& ComponentRegistry::Emplace(const std::string& name, std::type_index type) {
    if (auto it = _byName.find(name); it != _byName.end()) {
        ComponentType& existing = *it->second;
        _byType.erase(existing.type);
        existing.type = type;
        existing.fields.clear();
        _byType[type] = &existing;
        return existing;
    }
    auto owned = std::make_unique<ComponentType>();
    owned->name = name;
    owned->type = type;
    // The maps can hold plain pointers because the list owns each entry through a unique_ptr: when
    // the list grows, the entries themselves do not move.
    ComponentType* raw = owned.get();
    _types.push_back(std::move(owned));
    _byName.emplace(name, raw);
    _byType[type] = raw;
    return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it != _byName.end() ? it->second : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it != _byType.end() ? it->second : nullptr;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const ComponentType* type = Find(name);
    return type != nullptr ? Create(*type) : nullptr;
}

std::unique_ptr<Component> ComponentRegistry::Create(const ComponentType& type) const {
    // A type with no create function yields null, just as an unknown name does in the overload
    // above, so callers have one result to check.
    if (!type.create) {
        return nullptr;
    }
    std::unique_ptr<Component> c = type.create();
    // Without this, GetTypeName would fall back to the C++ name.
    c->_typeName = type.name;
    return c;
}

bool ComponentRegistry::EnumValue(std::type_index type, std::string_view name,
                                  std::int64_t& out) const {
    auto it = _enums.find(type);
    if (it == _enums.end()) {
        return false;
    }
    for (const auto& [text, value] : it->second.values) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

std::string ComponentRegistry::EnumName(std::type_index type, std::int64_t value) const {
    auto it = _enums.find(type);
    if (it == _enums.end()) {
        return {};
    }
    // When two names share a value, the one listed first is returned. An unknown value gives an
    // empty text.
    for (const auto& [text, v] : it->second.values) {
        if (v == value) {
            return text;
        }
    }
    return {};
}

namespace detail {

namespace {

std::string Shown(const nlohmann::json& j) {
    std::string text = j.dump();
    // Keeps error messages short: a dump of 80 bytes becomes its first 57 plus three dots, 60 in
    // all.
    if (text.size() > 60) {
        text = text.substr(0, 57) + "...";
    }
    return text;
}

// Reads up to `count` numbers from [a, b, ...] or {"x": a, "y": b, ...}; at least `least`.
std::string ReadNumbers(const nlohmann::json& j, const char* const* keys, int count, int least,
                        float* out, const char* what) {
    // The lower limit applies to arrays only. An object may name a single key, and entries not
    // given keep what the caller put in `out` beforehand, so callers fill in their defaults first.
    if (j.is_array()) {
        if (static_cast<int>(j.size()) < least || static_cast<int>(j.size()) > count) {
            return std::string("expected ") + what + ", got " + Shown(j);
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                return std::string("expected ") + what + ", got " + Shown(j);
            }
            out[i] = j[i].get<float>();
        }
        return {};
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            int index = -1;
            for (int k = 0; k < count; ++k) {
                if (it.key() == keys[k]) {
                    index = k;
                }
            }
            // Unknown keys are errors rather than ignored, so a misspelt "X" for "x" is reported.
            if (index < 0 || !it.value().is_number()) {
                return std::string("expected ") + what + ", got " + Shown(j);
            }
            out[index] = it.value().get<float>();
        }
        return {};
    }
    return std::string("expected ") + what + ", got " + Shown(j);
}

}  // namespace

std::string ReadBool(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) {
        return "expected true or false, got " + Shown(j);
    }
    out = j.get<bool>();
    return {};
}

std::string ReadInt(const nlohmann::json& j, std::int64_t& out) {
    if (j.is_number_integer()) {
        out = j.get<std::int64_t>();
        return {};
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Accepts 3.0 as 3 and refuses 3.5. The bound stays under 2^53, about 9.007e15, up to
        // which a double holds every whole number exactly, and keeps the cast within range.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) {
            out = static_cast<std::int64_t>(d);
            return {};
        }
    }
    return "expected a whole number, got " + Shown(j);
}

std::string ReadDouble(const nlohmann::json& j, double& out) {
    if (!j.is_number()) {
        return "expected a number, got " + Shown(j);
    }
    out = j.get<double>();
    return {};
}

std::string ReadText(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) {
        return "expected a text, got " + Shown(j);
    }
    out = j.get<std::string>();
    return {};
}

std::string ReadVector2(const nlohmann::json& j, Vector2& out) {
    static const char* const keys[] = {"x", "y"};
    float v[2] = {out.x, out.y};
    std::string error = ReadNumbers(j, keys, 2, 2, v, "a 2D vector [x, y]");
    if (error.empty()) {
        out = {v[0], v[1]};
    }
    return error;
}

std::string ReadVector3(const nlohmann::json& j, Vector3& out) {
    static const char* const keys[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, 0};
    // A missing z means different things in the two forms. Starting from (1, 2, 3), the array [4,
    // 5] gives (4, 5, 0), while {"x": 4} gives (4, 2, 3).
    if (!j.is_array()) {
        v[2] = out.z;
    }
    std::string error = ReadNumbers(j, keys, 3, 2, v, "a 3D vector [x, y, z]");
    if (error.empty()) {
        out = {v[0], v[1], v[2]};
    }
    return error;
}

std::string ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        if (auto c = Color::FromHex(j.get<std::string>())) {
            out = *c;
            return {};
        }
        return "expected a colour \"#rrggbbaa\", got " + Shown(j);
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    float v[4] = {out.r, out.g, out.b, 1.0f};
    // An array of three is a full colour with alpha 1, so [1, 0, 0] is opaque red; an object
    // without "a" keeps the current alpha.
    if (!j.is_array()) {
        v[3] = out.a;
    }
    std::string error = ReadNumbers(j, keys, 4, 3, v, "a colour [r, g, b, a] or \"#rrggbbaa\"");
    if (error.empty()) {
        out = {v[0], v[1], v[2], v[3]};
    }
    return error;
}

std::string ReadEnum(const nlohmann::json& j, const ComponentRegistry& registry,
                     std::type_index type, std::int64_t& out) {
    if (j.is_string()) {
        if (registry.EnumValue(type, j.get<std::string>(), out)) {
            return {};
        }
        return "unknown value " + Shown(j);
    }
    // Whole numbers are taken as they are, without a lookup among the registered names.
    if (j.is_number_integer()) {
        out = j.get<std::int64_t>();
        return {};
    }
    return "expected a value name, got " + Shown(j);
}

std::string ReadPath(const nlohmann::json& j, std::string& out, bool& isNull) {
    // Null is a valid answer, not an error: `out` is then left untouched, so check isNull before
    // using it.
    isNull = j.is_null();
    if (isNull) {
        return {};
    }
    if (!j.is_string()) {
        return "expected an object path, got " + Shown(j);
    }
    out = j.get<std::string>();
    return {};
}

}  // namespace detail

}  // namespace tarn
