#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarn {

// The texts of the screens in the player's language. A localization file (a JSON text
// resource whose root member "I18N" lists entries {"id": ..., "en": ..., "ru": ...}) is loaded
// once per run for a fixed list of language codes; lookups answer in the device's language,
// fall back to English, and answer "Unknown locale string" for what the file does not hold.
//
// The language codes are the game's own, not ISO codes: German is "ge", Spanish "sp".
//
// If no file could be loaded, lookups answer from the game's built-in English texts (see
// SetBuiltInTexts), so a broken or missing file leaves the game readable.
class KelI18N {
  public:
    static constexpr std::string_view DefaultLocale = "en";
    static constexpr std::string_view UnknownString = "Unknown locale string";
    static constexpr std::string_view I18NKey = "I18N";
    static constexpr std::string_view IdKey = "id";

    // Loads the file for the comma-separated language codes, unless a table is loaded already.
    // A missing resource (FileError), a file that is not JSON (FormatError with line and
    // column) or a language given twice for one id (FormatError naming the entry) is raised to
    // the caller and leaves no table, so a later call tries again.
    static void Initialize(const std::string& fileName, const std::string& lngList);

    // Loads a table from the file for the current language list; used by Initialize.
    explicit KelI18N(const std::string& fileName);

    // The text of `id` in the device's language.
    static std::string GetLocale(const std::string& id);
    // The text of `id` in `locale`, else in English, else "Unknown locale string".
    static std::string GetLocale(const std::string& locale, const std::string& id);
    // The device's language code, worked out once per run, or the language the player chose.
    static std::string GetSysLang();
    // The player's choice of language (a code); empty goes back to the device's language.
    // Texts already on screen follow at their next frame (see LanguageVersion).
    static void SetLanguage(const std::string& code);
    // Grows by one each time the language changes.
    static int LanguageVersion() { return _languageVersion; }

    // The code for a device language named as DeviceLanguage::Name() names it ("English",
    // "SerboCroatian"); "en" for any language without a code of its own.
    static std::string LanguageCode(std::string_view deviceLanguage);
    // The other way: the device language a code of the game's own stands for ("ge" is
    // "German"); none for a code the game does not use.
    static std::optional<std::string> LanguageOfCode(std::string_view code);

    static bool IsInitialized() { return _instance != nullptr; }
    // The English texts answered when no file is loaded (id -> text).
    static void SetBuiltInTexts(std::unordered_map<std::string, std::string> texts);
    // Forgets the table and the device language, as at program start (tests, a new --lang).
    static void Reset();

  private:
    static inline std::unique_ptr<KelI18N> _instance;
    static inline std::optional<std::string> _systemLang;
    static inline std::string _chosenLang;
    static inline int _languageVersion = 0;
    static inline std::vector<std::string> _lngList;
    static inline std::unordered_map<std::string, std::string> _builtIn;

    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _localeStorage;
};

}  // namespace tarn
