/*
 * Describes and compares the values that the buses carry. Each method switches on _kind to choose
 * which member of _u to read; the enum and pointer kinds also rely on _type, for their type name,
 * for an enum's text and to tell types apart in a comparison.
 */
#include "core/messaging/Value.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tarn {

std::string Value::TypeName() const {
    switch (_kind) {
        case Kind::None:
            return "none";
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::Double:
            return "double";
        case Kind::Vector2:
            return "Vector2";
        case Kind::Vector3:
            return "Vector3";
        case Kind::Guid:
            return "Guid";
        case Kind::Enum:
        case Kind::Pointer:
            return _type->name();
    }
    return "none";
}

std::string Value::ToString() const {
    char buf[64];
    switch (_kind) {
        case Kind::None:
            return "none";
        case Kind::Bool:
            return _u.b ? "true" : "false";
        case Kind::Int:
            return std::to_string(_u.i);
        case Kind::Float:
            // Nine significant digits are enough to tell any two floats apart, as 17 are for
            // doubles, so 0.1f reads 0.100000001 rather than 0.1.
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(_u.f));
            return buf;
        case Kind::Double:
            std::snprintf(buf, sizeof buf, "%.17g", _u.d);
            return buf;
        case Kind::Vector2:
            return _u.v2.ToString();
        case Kind::Vector3:
            return _u.v3.ToString();
        case Kind::Guid:
            return _u.g.ToString();
        case Kind::Enum:
            return _type->enumText(_u.e);
        case Kind::Pointer:
            // Only the type name and the address are printed; the object pointed to is not read.
            std::snprintf(buf, sizeof buf, "@%p", _u.p);
            return std::string(_type->name()) + buf;
    }
    return "none";
}

bool Value::operator==(const Value& o) const {
    // Past this check both sides use the same member of _u, so the switch can go by one _kind. An
    // Int 1 and a Float 1 already differ here, as do equal numbers under different _type.
    if (_kind != o._kind || _type != o._type) {
        return false;
    }
    switch (_kind) {
        case Kind::None:
            return true;
        case Kind::Bool:
            return _u.b == o._u.b;
        case Kind::Int:
            return _u.i == o._u.i;
        case Kind::Float:
            // Plain floating-point comparison: a NaN differs even from itself, and 0 equals -0.
            return _u.f == o._u.f;
        case Kind::Double:
            return _u.d == o._u.d;
        case Kind::Vector2:
            return _u.v2 == o._u.v2;
        case Kind::Vector3:
            return _u.v3 == o._u.v3;
        case Kind::Guid:
            return _u.g == o._u.g;
        case Kind::Enum:
            return _u.e == o._u.e;
        case Kind::Pointer:
            return _u.p == o._u.p;
    }
    return false;
}

}  // namespace tarn
