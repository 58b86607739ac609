#pragma once

#include <string>
#include <string_view>

namespace tarn {

// The language the device is set to: the host system's locale (on a desktop LC_ALL,
// LC_MESSAGES or LANG, the first one set and not "C"/"POSIX"; in a browser its first
// language), or the program's override (the --lang option).
class DeviceLanguage {
  public:
    // The lower-case ISO 639 code ("ru", "en"); "" when unknown.
    static std::string IsoCode();
    // The English name of the language in one word ("Russian", "English", "SerboCroatian",
    // "ChineseSimplified", "ChineseTraditional"); "Unknown" when it is not one we know.
    static std::string Name();
    // The same for a locale text given here ("de_AT.UTF-8" gives "German").
    static std::string NameOf(const std::string& locale);
    // The ISO 639 code of a language named as Name() names it ("German" gives "de", with
    // the region for the two Chinese scripts: "zh_CN", "zh_TW"); "" for "Unknown".
    static std::string IsoCodeOf(std::string_view name);
    // A locale text such as "fr_FR.UTF-8" or "de"; "" drops the override.
    static void SetOverride(const std::string& locale);
    static bool HasOverride();
};

}  // namespace tarn
