/*
 * Puts the preference store, the device language and the texts in place, in that order, before the
 * stored language choice is applied.
 */
#include "game/menus/MenuStartUp.h"

#include "core/i18n/KelI18N.h"
#include "engine/base/Log.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/FilePrefsStore.h"
#include "engine/services/PrefsStore.h"
#include "game/prefs/PrefsManager.h"
#include "game/texts/GameTexts.h"

namespace tarn {

void MenuStartUp::Prepare(const std::optional<std::string>& language) {
    auto store = FilePrefsStore::OpenInDataFolder();
    // Two copies of the game that win different levels both open the higher one.
    store->MergeByMaximum(std::string(PrefsManager::LastCompletedLevel));
    // The pointer is moved away here, so the merge rule has to be set before this line.
    SetCurrentPrefsStore(std::move(store));
    DeviceLanguage::SetOverride(language ? LanguageLocale(*language) : std::string());
    KelI18N::SetBuiltInTexts(GameTexts::English());
    PrefsManager::ApplyStoredLanguage();
}

std::string MenuStartUp::LanguageLocale(const std::string& language) {
    if (DeviceLanguage::NameOf(language) != "Unknown") {
        return language;
    }
    // Reached when the desktop reading fails: "ge" is looked up as the game's own code, and the
    // language name found gives the ISO code.
    if (std::optional<std::string> name = KelI18N::LanguageOfCode(language)) {
        const std::string iso = DeviceLanguage::IsoCodeOf(*name);
        if (!iso.empty()) {
            return iso;
        }
    }
    Log::Warning("Unknown language \"" + language + "\" for --lang: the texts are shown in " +
                 "English (the game speaks en, ru, de or ge, es or sp, fr, it)");
    // The value goes back unchanged, not empty, so Prepare still sets it as the override.
    return language;
}

}  // namespace tarn
