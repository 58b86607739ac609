/*
 * Turns a locale text into a language code or an English name, and a name back into a code. The
 * text comes from the override when one is set, otherwise from the host system, and is fetched
 * anew at each query, so a new override takes effect at once. Both directions search one table;
 * Chinese is handled apart because its name depends on region or script as well as on the code.
 */
#include "engine/services/DeviceLanguage.h"

#include <cctype>
#include <string_view>

#include "engine/backend/PlatformServices.h"

namespace tarn {

namespace {

std::string& Override() {
    static std::string locale;
    return locale;
}

std::string Locale() {
    return Override().empty() ? CurrentHostSystem().Locale() : Override();
}

struct Language {
    const char* iso;
    const char* name;
};

// Order matters where a name has several rows: a search by name returns the first, so "Norwegian"
// gives "nb" and "SerboCroatian" gives "sh".
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
    {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

// The language part of a locale text, in lower case ("fr_FR.UTF-8" gives "fr").
std::string LanguagePart(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The cast keeps bytes above 127 from reaching isalpha as negative values, which would be
        // undefined behaviour.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace

std::string DeviceLanguage::IsoCode() {
    return LanguagePart(Locale());
}

std::string DeviceLanguage::Name() {
    return NameOf(Locale());
}

std::string DeviceLanguage::NameOf(const std::string& locale) {
    std::string code = LanguagePart(locale);
    if (code == "zh") {
        // zh_TW, zh_HK and the Hant script are traditional; the rest simplified.
        for (std::string_view mark : {"TW", "HK", "MO", "Hant", "tw", "hk", "mo", "hant"}) {
            // The whole text is searched, so the mark may be a region or a script: "zh_TW.UTF-8"
            // and "zh-Hant" both match, "zh_CN" does not.
            if (locale.find(mark) != std::string::npos) {
                return "ChineseTraditional";
            }
        }
        return "ChineseSimplified";
    }
    for (const Language& l : kLanguages) {
        if (code == l.iso) {
            return l.name;
        }
    }
    return "Unknown";
}

std::string DeviceLanguage::IsoCodeOf(std::string_view name) {
    if (name == "ChineseSimplified" || name == "Chinese") {
        return "zh_CN";
    }
    if (name == "ChineseTraditional") {
        return "zh_TW";
    }
    for (const Language& l : kLanguages) {
        if (name == l.name) {
            return l.iso;
        }
    }
    return {};
}

bool DeviceLanguage::HasOverride() {
    return !Override().empty();
}

void DeviceLanguage::SetOverride(const std::string& locale) {
    Override() = locale;
}

}  // namespace tarn
