/*
 * Reads and writes typed settings through the current prefs store, which is looked up anew on each
 * call. Integers, floats and strings use the store's own calls; booleans, doubles and dates travel
 * as strings, so each getter must parse the form its saver writes. Savers change the store first
 * and flush it only when asked, which lets a caller make several changes with save off and finish
 * with one SavePrefs.
 */
#include "core/storage/PrefsStorage.h"

namespace tarn {

namespace {

void Flush(bool save) {
    if (save) {
        CurrentPrefsStore().Flush();
    }
}

}  // namespace

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// The pieces are views into text, so its characters must outlive them.
std::vector<std::string_view> PrefsStorage::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        // Steps past the separator; after a trailing one, start equals the text's length, which
        // substr accepts, giving a last empty piece.
        start = end + 1;
    }
}

bool PrefsStorage::ContainValue(std::string_view key) {
    return CurrentPrefsStore().HasKey(key);
}

std::int32_t PrefsStorage::GetIntValue(std::string_view key, std::int32_t defaultValue) {
    return CurrentPrefsStore().GetInt(key, defaultValue);
}

float PrefsStorage::GetFloatValue(std::string_view key, float defaultValue) {
    return CurrentPrefsStore().GetFloat(key, defaultValue);
}

std::string PrefsStorage::GetStringValue(std::string_view key, std::string_view defaultValue) {
    return CurrentPrefsStore().GetString(key, defaultValue);
}

bool PrefsStorage::GetBoolValue(std::string_view key, bool defaultValue) {
    // The default is passed as text and parsed like a stored value. A stored text that does not
    // parse gives false, even when defaultValue is true.
    const std::string text = CurrentPrefsStore().GetString(key, TextForms::BoolText(defaultValue));
    return TextForms::TryParseBool(text).value_or(false);
}

double PrefsStorage::GetDoubleValue(std::string_view key, double defaultValue) {
    const std::string text =
        CurrentPrefsStore().GetString(key, TextForms::DoubleText(defaultValue));
    return TextForms::TryParseDouble(text);
}

DateTime PrefsStorage::GetDateTimeValue(std::string_view key) {
    const std::string text = CurrentPrefsStore().GetString(key, "");
    // A missing key and a stored empty string both end here.
    if (text.empty()) {
        return DateTime::Now();
    }
    // Must use the same provider and format as SaveDateValue, or dates already stored stop parsing
    // and raise FormatError.
    std::optional<DateTime> value = Provider().ParseDateTimeExact(text, DateTimeFormat);
    if (!value) {
        throw FormatError("not a date in the form " + std::string(DateTimeFormat) + ": \"" + text +
                          "\"");
    }
    return *value;
}

void PrefsStorage::SaveIntValue(std::string_view key, std::int32_t value, bool save) {
    CurrentPrefsStore().SetInt(key, value);
    Flush(save);
}

void PrefsStorage::SaveFloatValue(std::string_view key, float value, bool save) {
    CurrentPrefsStore().SetFloat(key, value);
    Flush(save);
}

void PrefsStorage::SaveStringValue(std::string_view key, std::string_view value, bool save) {
    CurrentPrefsStore().SetString(key, value);
    Flush(save);
}

void PrefsStorage::SaveBoolValue(std::string_view key, bool value, bool save) {
    SaveStringValue(key, TextForms::BoolText(value), save);
}

void PrefsStorage::SaveDoubleValue(std::string_view key, double value, bool save) {
    // Kept as text because SetFloat would narrow the value to a float.
    SaveStringValue(key, TextForms::DoubleText(value), save);
}

void PrefsStorage::SaveDateValue(std::string_view key, const DateTime& value, bool save) {
    SaveStringValue(key, Provider().FormatDateTime(value, DateTimeFormat), save);
}

void PrefsStorage::SavePrefs() {
    CurrentPrefsStore().Flush();
}

}  // namespace tarn
