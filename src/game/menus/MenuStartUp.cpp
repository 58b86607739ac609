#include "game/menus/MenuStartUp.h"

#include "core/i18n/KelI18N.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/FilePrefsStore.h"
#include "engine/services/PrefsStore.h"
#include "game/menus/GameTexts.h"
#include "game/prefs/PrefsManager.h"

namespace tarn {

void MenuStartUp::Prepare(const std::optional<std::string>& language) {
    auto store = FilePrefsStore::OpenInDataFolder();
    // Two copies of the game that win different levels both open the higher one.
    store->MergeByMaximum(std::string(PrefsManager::LastCompletedLevel));
    SetCurrentPrefsStore(std::move(store));
    DeviceLanguage::SetOverride(language.value_or(""));
    KelI18N::SetBuiltInTexts(GameTexts::English());
    PrefsManager::ApplyStoredSoundPreference();
}

}  // namespace tarn
