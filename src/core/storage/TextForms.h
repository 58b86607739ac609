#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarn {

// The text forms that stored values, collection elements and debug lines share. Numbers with a
// fraction follow the current culture (Culture::Current); integers and booleans do not.
class TextForms {
  public:
    // "True" or "False".
    static std::string BoolText(bool value) { return value ? "True" : "False"; }
    // "True" or "False" in any letter case, surrounding blanks ignored; empty otherwise.
    static std::optional<bool> TryParseBool(std::string_view text);
    // As TryParseBool; anything else is a FormatError.
    static bool ParseBool(std::string_view text);

    // Optional blanks, optional sign, decimal digits, optional blanks. FormatError for any
    // other text, OverflowError outside the 32-bit range.
    static std::int32_t ParseInt32(std::string_view text);

    // General form with up to 7 significant digits, in the current culture.
    static std::string FloatText(float value);
    // In the current culture only; FormatError otherwise.
    static float ParseFloat(std::string_view text);

    // General form with up to 15 significant digits, in the current culture.
    static std::string DoubleText(double value);
    // In the current culture, or failing that in the culture-independent form (decimal
    // point), so texts written on any device read back; FormatError when neither fits.
    static double TryParseDouble(std::string_view text);

    // The usual text form of a value: texts as they are, booleans as BoolText, integers in
    // decimal, floats and doubles as above, enumerations by a ToString(e) beside them or else
    // by number, and anything with a ToString() member by that. Empty for an absent value: an
    // empty optional or a null pointer.
    template <class T>
    static std::optional<std::string> ToText(const T& value);
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

}  // namespace detail

template <class T>
std::optional<std::string> TextForms::ToText(const T& value) {
    if constexpr (detail::IsOptional<T>::value) {
        if (!value) {
            return std::nullopt;
        }
        return ToText(*value);
    } else if constexpr (detail::IsSmartPointer<T>::value ||
                         (std::is_pointer_v<T> && !std::is_same_v<T, const char*> &&
                          !std::is_same_v<T, char*>)) {
        if (value == nullptr) {
            return std::nullopt;
        }
        return ToText(*value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return BoolText(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatText(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleText(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { ToString(value); }) {
            return std::string(ToString(value));
        } else {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        }
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else {
        static_assert(sizeof(T) == 0, "this type has no text form");
    }
}

}  // namespace tarn
