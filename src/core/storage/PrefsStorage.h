#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Errors.h"
#include "core/storage/TextForms.h"
#include "engine/base/DateTime.h"
#include "engine/services/Culture.h"
#include "engine/services/PrefsStore.h"

namespace tarn {

// Typed preferences over the current store (CurrentPrefsStore). Integers and floats are the
// store's own entries; everything else is kept as text:
//   boolean      "True" / "False" (read in any letter case, blanks ignored)
//   double       up to 15 significant digits in the current culture (read in it, or with a
//                decimal point)
//   date-time    "yyyy/MM/dd HH:mm:ss", the same on every device
//   collection   element texts joined by ","
//   dictionary   "key=value" pairs joined by ","
// Elements, keys and values must not contain "," (keys not "=" either); a float element
// written where the decimal separator is a comma comes back as two elements.
//
// Every write takes `save`: true flushes the store at once, false leaves the value for the
// next flush. Nothing here logs; malformed stored text raises a StorageError to the caller.
class PrefsStorage {
  public:
    static constexpr std::string_view DateTimeFormat = "yyyy/MM/dd HH:mm:ss";
    // The culture-independent rules dates are written and read with.
    static const Culture& Provider() { return Culture::Invariant(); }

    static bool ContainValue(std::string_view key);

    static std::int32_t GetIntValue(std::string_view key, std::int32_t defaultValue);
    static float GetFloatValue(std::string_view key, float defaultValue);
    static std::string GetStringValue(std::string_view key, std::string_view defaultValue);
    // A stored text that is not a boolean reads as false, whatever the default.
    static bool GetBoolValue(std::string_view key, bool defaultValue);
    // The default passes through its own text form, so at most 15 significant digits of it
    // survive. FormatError for a stored text that is no number.
    static double GetDoubleValue(std::string_view key, double defaultValue);
    // The current local time when nothing is stored; FormatError for another form. A stored
    // date reads back with kind Unspecified.
    static DateTime GetDateTimeValue(std::string_view key);

    // Appends the stored elements to baseCollection (anything with push_back or insert) and
    // never clears it; a missing or empty entry leaves it as it was. Elements of types other
    // than int32, text, float and bool are skipped. A conversion failure stops the reading
    // with its error, the elements before it staying appended.
    template <class Collection>
    static void GetCollectionValue(std::string_view key, Collection& baseCollection);

    // A new map of the stored pairs, or defaultVal when nothing (or the empty text) is stored.
    // IndexError for a pair without "=", DuplicateKeyError for a repeated key, and the
    // conversion's own error otherwise.
    template <class Map>
    static Map GetDictionary(std::string_view key, Map defaultVal);

    static void SaveIntValue(std::string_view key, std::int32_t value, bool save);
    static void SaveFloatValue(std::string_view key, float value, bool save);
    static void SaveStringValue(std::string_view key, std::string_view value, bool save);
    static void SaveBoolValue(std::string_view key, bool value, bool save);
    static void SaveDoubleValue(std::string_view key, double value, bool save);
    static void SaveDateValue(std::string_view key, const DateTime& value, bool save);

    // Elements in iteration order. A separator goes before every element once the text is not
    // empty, so leading elements with an empty text leave no trace.
    template <class Collection>
    static void SaveCollectionValue(std::string_view key, const Collection& list, bool save);
    template <class Map>
    static void SaveDictionaryValue(std::string_view key, const Map& value, bool save);

    static void SavePrefs();

    // One element text as a T: int32 (decimal), text, float (current culture) or bool
    // (strict). Any other T is built from the text when it can hold one, else CastError.
    template <class T>
    static T ParseValue(std::string_view text);

  private:
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    template <class T>
    static constexpr bool IsElementType =
        std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string> ||
        std::is_same_v<T, float> || std::is_same_v<T, bool>;
};

template <class T>
T PrefsStorage::ParseValue(std::string_view text) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return TextForms::ParseInt32(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return TextForms::ParseFloat(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return TextForms::ParseBool(text);
    } else if constexpr (std::is_constructible_v<T, std::string> &&
                         !std::is_same_v<T, std::string_view>) {
        return T(std::string(text));
    } else {
        throw CastError("a stored text cannot be read as this type: \"" + std::string(text) + "\"");
    }
}

template <class Collection>
void PrefsStorage::GetCollectionValue(std::string_view key, Collection& baseCollection) {
    using T = typename Collection::value_type;
    const std::string text = CurrentPrefsStore().GetString(key, "");
    if (text.empty()) {
        return;
    }
    for (std::string_view piece : Split(text, ',')) {
        if constexpr (IsElementType<T>) {
            T element = ParseValue<T>(piece);
            if constexpr (requires { baseCollection.push_back(element); }) {
                baseCollection.push_back(std::move(element));
            } else {
                baseCollection.insert(std::move(element));
            }
        }
    }
}

template <class Map>
Map PrefsStorage::GetDictionary(std::string_view key, Map defaultVal) {
    using TK = typename Map::key_type;
    using TV = typename Map::mapped_type;
    const std::string text = CurrentPrefsStore().GetString(key, "");
    if (text.empty()) {
        return defaultVal;
    }
    Map result;
    for (std::string_view piece : Split(text, ',')) {
        std::vector<std::string_view> parts = Split(piece, '=');
        if (parts.size() < 2) {
            throw IndexError("dictionary pair without \"=\": \"" + std::string(piece) + "\"");
        }
        TK pairKey = ParseValue<TK>(parts[0]);
        TV pairValue = ParseValue<TV>(parts[1]);
        if (!result.emplace(std::move(pairKey), std::move(pairValue)).second) {
            throw DuplicateKeyError("dictionary key stored twice: \"" + std::string(parts[0]) +
                                    "\"");
        }
    }
    return result;
}

template <class Collection>
void PrefsStorage::SaveCollectionValue(std::string_view key, const Collection& list, bool save) {
    std::string text;
    for (const auto& element : list) {
        if (!text.empty()) {
            text += ',';
        }
        text += TextForms::ToText(element).value_or("");
    }
    SaveStringValue(key, text, save);
}

template <class Map>
void PrefsStorage::SaveDictionaryValue(std::string_view key, const Map& value, bool save) {
    std::string text;
    for (const auto& [pairKey, pairValue] : value) {
        if (!text.empty()) {
            text += ',';
        }
        text += TextForms::ToText(pairKey).value_or("");
        text += '=';
        text += TextForms::ToText(pairValue).value_or("");
    }
    SaveStringValue(key, text, save);
}

}  // namespace tarn
