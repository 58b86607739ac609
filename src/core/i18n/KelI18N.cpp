/*
 * Turns a text id into a text of the wanted language, from a table read once out of a JSON
 * resource. The table, the accepted codes, the chosen language and the cached device language are
 * shared by all callers through static members. Initialize fills the table, and GetLocale picks
 * the language and falls back step by step when a text is absent. SetLanguage and Reset raise a
 * version number, by which labels notice that they must look their text up again.
 */
#include "core/i18n/KelI18N.h"

#include <utility>

#include "core/Errors.h"
#include "core/storage/CollectionUtils.h"
#include "core/storage/JSON.h"
#include "engine/base/Log.h"
#include "engine/services/DeviceLanguage.h"

namespace tarn {

namespace {

struct LanguageCodeEntry {
    std::string_view language;
    std::string_view code;
};

// Device language -> the game's language code.
constexpr LanguageCodeEntry kCodes[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "ba"},
    {"Belarusian", "by"},
    {"Bulgarian", "bu"},
    {"Catalan", "ct"},
    {"Chinese", "ch"},
    {"ChineseTraditional", "ch"},
    {"ChineseSimplified", "chs"},
    {"Czech", "cz"},
    {"Danish", "da"},
    {"Dutch", "du"},
    {"Estonian", "es"},
    {"Faroese", "fa"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "ge"},
    {"Greek", "gr"},
    {"Hebrew", "hb"},
    {"Hungarian", "hu"},
    {"Icelandic", "ic"},
    {"Indonesian", "in"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "la"},
    {"Lithuanian", "li"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "bo"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sc"},
    {"Slovak", "sv"},
    {"Slovenian", "sl"},
    {"Spanish", "sp"},
    {"Swedish", "sw"},
    {"Thai", "th"},
    {"Turkish", "tu"},
    {"Ukrainian", "ua"},
    {"Vietnamese", "vi"},
    {"English", "en"},
};

// Codes are cut at commas without trimming, so a space after a comma would become part of the next
// code. For "ru,en" the second search finds no comma, and substr then takes the rest, "en".
std::vector<std::string> SplitCodes(const std::string& list) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = list.find(',', start);
        codes.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos) {
            return codes;
        }
        start = comma + 1;
    }
}

}  // namespace

void KelI18N::Initialize(const std::string& fileName, const std::string& lngList) {
    // Once a table is loaded, later calls change nothing, even with another file or language list.
    if (_instance != nullptr) {
        return;
    }
    // Must come before the table is built, because the constructor reads this list to decide which
    // languages to store.
    _lngList = SplitCodes(lngList);
    // If the constructor throws, the instance stays null: lookups keep using the built-in texts,
    // and a later call can try again.
    auto table = std::make_unique<KelI18N>(fileName);
    _instance = std::move(table);
}

KelI18N::KelI18N(const std::string& fileName) {
    const JsonNode root = JSON::ParseResource(fileName);
    const JsonNode* list = JSON::Member(root, I18NKey);
    if (list == nullptr || !list->is_structured()) {
        throw FormatError(fileName + ": the root needs a list \"" + std::string(I18NKey) +
                          "\" of texts");
    }
    std::size_t index = 0;
    for (const JsonNode& entry : *list) {
        // Skipped entries are counted too, so the number is the entry's position in the file, from
        // 0.
        const std::string where = fileName + ": entry " + std::to_string(index++);
        const JsonNode* idNode = JSON::Member(entry, IdKey);
        if (idNode == nullptr || idNode->is_null()) {
            Log::Warning(where + " has no \"" + std::string(IdKey) + "\"; it is skipped");
            continue;
        }
        const std::string id = JSON::ValueText(idNode);
        for (const std::string& code : _lngList) {
            const JsonNode* text = JSON::Member(entry, code);
            // A missing translation is no error here; GetLocale falls back when it is asked for.
            if (text == nullptr || text->is_null()) {
                continue;
            }
            try {
                CollectionUtils::AddValueToDictionary(_localeStorage, id, code,
                                                      JSON::ValueText(text));
            } catch (const DuplicateKeyError&) {
                // Adds the place in the file to the message and ends the whole load, so no partly
                // filled table is kept.
                throw FormatError(where + " (id \"" + id + "\"): a second \"" + code +
                                  "\" text for this id");
            }
        }
    }
}

std::string KelI18N::GetLocale(const std::string& id) {
    return GetLocale(GetSysLang(), id);
}

std::string KelI18N::GetLocale(const std::string& locale, const std::string& id) {
    // Without a table the locale plays no part, and an id with no built-in text is returned as it
    // is. With a table, an unknown id gives UnknownString instead.
    if (_instance == nullptr) {
        Log::Message("Internalization not initialized");
        auto builtIn = _builtIn.find(id);
        return builtIn != _builtIn.end() ? builtIn->second : id;
    }
    const auto& storage = _instance->_localeStorage;
    auto texts = storage.find(id);
    if (texts == storage.end()) {
        return std::string(UnknownString);
    }
    if (auto text = texts->second.find(locale); text != texts->second.end()) {
        return text->second;
    }
    // A Polish device gives "pl"; if that language was not loaded, the text for DefaultLocale is
    // used.
    if (auto text = texts->second.find(std::string(DefaultLocale)); text != texts->second.end()) {
        return text->second;
    }
    return std::string(UnknownString);
}

void KelI18N::SetLanguage(const std::string& code) {
    // Choosing the same language again keeps the version, which spares the labels a needless
    // lookup. The code is not checked against the loaded list.
    if (code != _chosenLang) {
        _chosenLang = code;
        ++_languageVersion;
    }
}

std::string KelI18N::GetSysLang() {
    if (!_chosenLang.empty()) {
        return _chosenLang;
    }
    // The device is asked once and the answer kept until Reset; a chosen language goes before it.
    if (_systemLang) {
        return *_systemLang;
    }
    _systemLang = LanguageCode(DeviceLanguage::Name());
    Log::Message("Current locale: " + *_systemLang);
    return *_systemLang;
}

std::string KelI18N::LanguageCode(std::string_view deviceLanguage) {
    for (const LanguageCodeEntry& entry : kCodes) {
        if (entry.language == deviceLanguage) {
            return std::string(entry.code);
        }
    }
    return std::string(DefaultLocale);
}

// The first match wins, so the table's order matters: "ch" stands for two entries and gives
// "Chinese".
std::optional<std::string> KelI18N::LanguageOfCode(std::string_view code) {
    for (const LanguageCodeEntry& entry : kCodes) {
        if (entry.code == code) {
            return std::string(entry.language);
        }
    }
    return std::nullopt;
}

void KelI18N::SetBuiltInTexts(std::unordered_map<std::string, std::string> texts) {
    _builtIn = std::move(texts);
}

void KelI18N::Reset() {
    _instance.reset();
    _systemLang.reset();
    _chosenLang.clear();
    // Raised and not set back to zero, because labels compare for inequality and could already
    // hold the old number. The built-in texts survive a reset.
    ++_languageVersion;
    _lngList.clear();
}

}  // namespace tarn
