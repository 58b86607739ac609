#include "game/menus/MenuStartUp.h"

#include "core/i18n/KelI18N.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/FilePrefsStore.h"
#include "engine/services/PrefsStore.h"
#include "game/prefs/PrefsManager.h"
#include "game/texts/GameTexts.h"

namespace tarn {

void MenuStartUp::Prepare(const std::optional<std::string>& language) {
    SetCurrentPrefsStore(FilePrefsStore::OpenInDataFolder());
    DeviceLanguage::SetOverride(language.value_or(""));
    KelI18N::SetBuiltInTexts(GameTexts::English());
    PrefsManager::ApplyStoredSoundPreference();
}

}  // namespace tarn
