#pragma once

#include <optional>
#include <string>

namespace tarn {

// What the menus, the stored settings and the texts need before the first screen of a run.
class MenuStartUp {
  public:
    // Opens the preference file of the data folder as the game's store, takes `language` (a
    // code such as "de" or a locale such as "fr_FR.UTF-8") as the device's language when one
    // is given, builds in the English texts for a localization file that cannot be read, and
    // takes the stored language choice. (The stored sound switch is put on the run's engine
    // when it is made: PrefsManager::ApplyStoredSound.)
    static void Prepare(const std::optional<std::string>& language);

    // The locale a --lang value stands for. It may be a code or locale as the desktop gives
    // them ("de", "es_ES.UTF-8") or one of the game's own language codes, as its localization
    // file spells them ("ge" for German, "sp" for Spanish); where the two readings differ
    // ("es"), the desktop's wins. A code that is neither is kept, with a warning that the
    // texts will be in English.
    static std::string LanguageLocale(const std::string& language);
};

}  // namespace tarn
