#include "game/menus/SettingsPanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/i18n/KelI18N.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuSupport.h"
#include "game/prefs/PrefsDTO.h"
#include "game/prefs/PrefsManager.h"

namespace tarn {

namespace {

struct Language {
    std::string_view code;
    std::string_view name;  // in the language itself
};

constexpr std::array<Language, 6> kLanguages{{
    {"en", "English"},
    {"ru", "Русский"},
    {"ge", "Deutsch"},
    {"sp", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
}};

// The language the texts are in now: the player's choice, else the device's (English for a
// device language the game has no texts in).
std::size_t CurrentLanguage() {
    const std::string code = KelI18N::GetSysLang();
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].code == code) {
            return i;
        }
    }
    // Index 0 is English, so an unlisted code shows as English, and stepping forward from it
    // selects the second entry.
    return 0;
}

std::string Percent(int volume) {
    return std::to_string(volume) + " %";
}

}  // namespace

void SettingsPanel::OnEnable() {
    Show();
}

void SettingsPanel::OnFrame() {
    // The texts follow a language chosen elsewhere (another panel, the command line).
    if (_shownLanguage != KelI18N::LanguageVersion()) {
        Show();
    }
}

void SettingsPanel::Show() {
    // Recorded on every redraw, even one that finds no preferences; otherwise OnFrame would see a
    // difference and redraw every frame.
    _shownLanguage = KelI18N::LanguageVersion();
    PrefsDTO* prefs = menus::AskPrefs();
    if (LanguageText != nullptr) {
        LanguageText->SetText(std::string(kLanguages[CurrentLanguage()].name));
    }
    // The language name comes from the text system, so it is written even without a record. The
    // remaining labels need the record and keep their previous text.
    if (prefs == nullptr) {
        return;
    }
    if (EffectsText != nullptr) {
        EffectsText->SetText(Percent(prefs->effectsVolume));
    }
    if (MusicText != nullptr) {
        MusicText->SetText(Percent(prefs->musicVolume));
    }
    if (FullscreenText != nullptr) {
        FullscreenText->SetText(
            KelI18N::GetLocale(prefs->fullscreen ? "settings_on" : "settings_off"));
    }
}

void SettingsPanel::Changed(PrefsDTO& prefs) {
    PrefsManager::Apply(prefs, AudioListener::Of(*GetScene()));
    // Sounds that are playing (the music) take the new volume now, not at their next start.
    if (Engine* engine = GetScene()->GetEngine()) {
        for (GameObject* root : engine->GetScene().GetRootObjects()) {
            for (AudioSource* source : root->GetComponentsInChildren<AudioSource>(true)) {
                source->ApplyVolume();
            }
        }
    }
    Show();
}

void SettingsPanel::StepLanguage(int by) {
    menus::PlayClickSound();
    PrefsDTO* prefs = menus::AskPrefs();
    if (prefs == nullptr) {
        return;
    }
    const int n = int(kLanguages.size());
    // Wraps at both ends. The extra + n is needed because % keeps the sign in C++: from index 0
    // with by = -1, -1 % 6 is -1, plus 6 gives 5, the last language. From 5 with by = 1, 6 % 6
    // gives 0.
    const int next = ((int(CurrentLanguage()) + by) % n + n) % n;
    prefs->language = std::string(kLanguages[std::size_t(next)].code);
    Log::Message("Settings: language " + prefs->language);
    Changed(*prefs);
}

void SettingsPanel::StepVolume(std::int32_t PrefsDTO::*volume, int by) {
    PrefsDTO* prefs = menus::AskPrefs();
    if (prefs != nullptr) {
        // The member pointer selects which volume is edited, so effects and music share the same
        // limits: 95 + 10 stops at 100, and 5 - 10 stops at 0. At a limit the record is still
        // applied and redrawn.
        prefs->*volume = std::clamp(prefs->*volume + by, 0, 100);
        Changed(*prefs);
    }
    // After the change, so that the click is heard at the volume just set.
    menus::PlayClickSound();
}

void SettingsPanel::NextLanguage() {
    StepLanguage(1);
}

void SettingsPanel::PreviousLanguage() {
    StepLanguage(-1);
}

void SettingsPanel::EffectsUp() {
    StepVolume(&PrefsDTO::effectsVolume, VolumeStep);
}

void SettingsPanel::EffectsDown() {
    StepVolume(&PrefsDTO::effectsVolume, -VolumeStep);
}

void SettingsPanel::MusicUp() {
    StepVolume(&PrefsDTO::musicVolume, VolumeStep);
}

void SettingsPanel::MusicDown() {
    StepVolume(&PrefsDTO::musicVolume, -VolumeStep);
}

void SettingsPanel::ToggleFullscreen() {
    menus::PlayClickSound();
    // One switch with the fullscreen key: it turns the window over and keeps the choice.
    PrefsManager::ToggleFullscreen(*GetScene());
    if (PrefsDTO* prefs = menus::AskPrefs()) {
        Changed(*prefs);
    }
}

}  // namespace tarn
