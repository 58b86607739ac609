#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/Errors.h"
#include "engine/base/Guid.h"
#include "engine/base/TypeName.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace tarn {

// What the payload knows about the type of an enumeration or a pointed-to object: a name for
// messages and traces, and (for enumerations) the text of a value. One instance per type.
struct ValueTypeInfo {
    const char* (*name)();
    std::string (*enumText)(std::int64_t);
};

namespace detail {
// What the templated constructors and readers of `Value` take.
template <class T>
concept IdentifierEntry =
    !std::is_same_v<T, tarn::Guid> && std::is_convertible_v<const T&, const tarn::Guid&>;
template <class T>
concept Enumeration = std::is_enum_v<T>;
template <class T>
concept NotCharacter = !std::is_same_v<std::remove_cv_t<T>, char>;
template <class T>
concept Pointer = std::is_pointer_v<T>;

template <class T>
const char* TypeNameOf() {
    static const std::string name = ReadableTypeName(typeid(T));
    return name.c_str();
}

template <class E>
std::string EnumTextOf(std::int64_t raw) {
    E e = static_cast<E>(raw);
    // An enumeration that has a ToString(E) beside it is written by name.
    if constexpr (requires { ToString(e); }) {
        return std::string(ToString(e));
    } else {
        return std::to_string(raw);
    }
}

template <class T>
constexpr ValueTypeInfo MakeInfo() {
    if constexpr (std::is_enum_v<T>) {
        return {&TypeNameOf<T>, &EnumTextOf<T>};
    } else {
        return {&TypeNameOf<T>, nullptr};
    }
}

template <class T>
const ValueTypeInfo* InfoOf() {
    static constexpr ValueTypeInfo info = MakeInfo<T>();
    return &info;
}
}  // namespace detail

// The payload of an event and the argument and answer of a question: nothing, or one number,
// vector, identifier, enumeration value or non-owning pointer to an object. Small, copied by
// value, never allocates. Records travel as pointers; enumerations and pointers remember their
// exact type, so `Is<KeyType>()` or `Is<IMapObject*>()` is a pointer comparison.
class Value {
  public:
    enum class Kind : std::uint8_t {
        None,
        Bool,
        Int,
        Float,
        Double,
        Vector2,
        Vector3,
        Guid,
        Enum,
        Pointer
    };

    Value() = default;
    Value(bool b) : _kind(Kind::Bool) { _u.b = b; }
    Value(int i) : _kind(Kind::Int) { _u.i = i; }
    Value(float f) : _kind(Kind::Float) { _u.f = f; }
    Value(double d) : _kind(Kind::Double) { _u.d = d; }
    Value(tarn::Vector2 v) : _kind(Kind::Vector2) { _u.v2 = v; }
    Value(tarn::Vector3 v) : _kind(Kind::Vector3) { _u.v3 = v; }
    Value(const tarn::Guid& g) : _kind(Kind::Guid) { _u.g = g; }
    // An entry of an identifier table (`SoundId::PlayerMove`) travels as its identifier.
    template <detail::IdentifierEntry T>
    Value(const T& id) : Value(static_cast<const tarn::Guid&>(id)) {}

    template <detail::Enumeration E>
    Value(E e) : _kind(Kind::Enum), _type(detail::InfoOf<E>()) {
        _u.e = static_cast<std::int64_t>(e);
    }

    // A pointer is stored with the exact type it was given as; send the interface type the
    // receivers ask for (for example `static_cast<IMapObject*>(this)`).
    template <detail::NotCharacter T>
    Value(T* p) : _type(detail::InfoOf<std::remove_cv_t<T>>()) {
        if (p != nullptr) {
            _kind = Kind::Pointer;
            _u.p = const_cast<void*>(static_cast<const void*>(p));
        } else {
            _type = nullptr;
        }
    }
    Value(std::nullptr_t) {}

    Kind GetKind() const { return _kind; }
    bool IsNone() const { return _kind == Kind::None; }

    // Whether the value holds a T. For pointers, ask with the pointer type: Is<Foo*>().
    template <class T>
    bool Is() const {
        if constexpr (std::is_same_v<T, bool>) {
            return _kind == Kind::Bool;
        } else if constexpr (std::is_same_v<T, int>) {
            return _kind == Kind::Int;
        } else if constexpr (std::is_same_v<T, float>) {
            return _kind == Kind::Float;
        } else if constexpr (std::is_same_v<T, double>) {
            return _kind == Kind::Double;
        } else if constexpr (std::is_same_v<T, tarn::Vector2>) {
            return _kind == Kind::Vector2;
        } else if constexpr (std::is_same_v<T, tarn::Vector3>) {
            return _kind == Kind::Vector3;
        } else if constexpr (std::is_same_v<T, tarn::Guid>) {
            return _kind == Kind::Guid;
        } else if constexpr (std::is_enum_v<T>) {
            return _kind == Kind::Enum && _type == detail::InfoOf<T>();
        } else if constexpr (std::is_pointer_v<T>) {
            using P = std::remove_cv_t<std::remove_pointer_t<T>>;
            return _kind == Kind::Pointer && _type == detail::InfoOf<P>();
        } else {
            static_assert(sizeof(T) == 0, "a payload cannot hold this type");
            return false;
        }
    }

    // The held T; a TypeError when the value holds something else. A pointer type also
    // accepts the empty value and gives nullptr.
    template <class T>
    T As() const {
        if constexpr (std::is_pointer_v<T>) {
            if (_kind == Kind::None) {
                return nullptr;
            }
        }
        if (!Is<T>()) {
            throw TypeError(std::string("expected ") + detail::TypeNameOf<T>() + ", got " +
                            ToString());
        }
        return Get<T>();
    }

    // The held T, read without a test: only once Is<T>() said so.
    template <class T>
    T Held() const {
        return Get<T>();
    }

    // The held T, or nullptr / `fallback` when the value holds something else.
    template <detail::Pointer T>
    T TryAs() const {
        return Is<T>() ? Get<T>() : nullptr;
    }

    // A readable form for logs and traces: "none", "true", "3", "1.5", "(1, 2)", "Blue",
    // "MapObject@0x5581...".
    std::string ToString() const;
    // The name of the held type, "none" when empty.
    std::string TypeName() const;

    // Two values are equal when they hold the same kind, type and bits.
    bool operator==(const Value& o) const;

  private:
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, bool>) {
            return _u.b;
        } else if constexpr (std::is_same_v<T, int>) {
            return _u.i;
        } else if constexpr (std::is_same_v<T, float>) {
            return _u.f;
        } else if constexpr (std::is_same_v<T, double>) {
            return _u.d;
        } else if constexpr (std::is_same_v<T, tarn::Vector2>) {
            return _u.v2;
        } else if constexpr (std::is_same_v<T, tarn::Vector3>) {
            return _u.v3;
        } else if constexpr (std::is_same_v<T, tarn::Guid>) {
            return _u.g;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(_u.e);
        } else {
            return static_cast<T>(_u.p);
        }
    }

    union Storage {
        bool b;
        int i;
        float f;
        double d;
        tarn::Vector2 v2;
        tarn::Vector3 v3;
        tarn::Guid g;
        std::int64_t e;
        void* p;
        Storage() : g() {}
    } _u;
    Kind _kind = Kind::None;
    const ValueTypeInfo* _type = nullptr;
};

}  // namespace tarn
