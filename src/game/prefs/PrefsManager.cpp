/*
 * Keeps the player's settings in one record per manager, between the preference store and the
 * running game. Creation loads the record, offers it to the question bus and applies it to sound
 * and language. From then on other components change it in place through the pointer they were
 * given, and those changes reach the store at the next save. A win that opens a new level, a
 * fullscreen switch, disabling and destruction each save.
 */
#include "game/prefs/PrefsManager.h"

#include <algorithm>
#include <string>

#include "core/i18n/KelI18N.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "core/storage/PrefsStorage.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Scene.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelIdToPath.h"
#include "game/level/MapInitializer.h"

namespace tarn {

namespace {

// The running screen's manager, for the fullscreen key.
struct LiveManager {
    // Null while the scene has no manager; set on creation and cleared on destruction.
    PrefsManager* manager = nullptr;
};

// A missing key reads as 100, and a stored value out of range is pulled to the nearer end: 250
// gives 100, -5 gives 0.
std::int32_t Percent(std::string_view key) {
    return std::clamp(PrefsStorage::GetIntValue(key, 100), 0, 100);
}

// The switch acts on the listener's overall volume and the percentages on the two channel kinds,
// so switching the sound off and on again loses neither setting. An effects value of 40 becomes
// 0.4.
void ApplyVolumes(bool soundEnabled, std::int32_t effects, std::int32_t music,
                  AudioListener& listener) {
    PrefsManager::ApplySound(soundEnabled, listener);
    listener.SetKindVolume(ChannelKind::Effect, float(effects) / 100.0f);
    listener.SetKindVolume(ChannelKind::Music, float(music) / 100.0f);
}

}  // namespace

void PrefsManager::ApplySound(bool soundEnabled, AudioListener& listener) {
    listener.SetVolume(soundEnabled ? 1.0f : 0.0f);
}

void PrefsManager::ApplyStoredSound(AudioListener& listener) {
    ApplyVolumes(PrefsStorage::GetBoolValue(SoundState, true), Percent(EffectsVolume),
                 Percent(MusicVolume), listener);
}

void PrefsManager::ApplyStoredLanguage() {
    KelI18N::SetLanguage(PrefsStorage::GetStringValue(Language, ""));
}

void PrefsManager::Apply(const PrefsDTO& dto, AudioListener& listener) {
    ApplyVolumes(dto.soundEnabled, dto.effectsVolume, dto.musicVolume, listener);
    // The player's choice comes before the device's language (and --lang, which stands for
    // the device's).
    KelI18N::SetLanguage(dto.language);
}

// Only reads: a corrected progress goes back to the store when a manager holding this record next
// saves it.
PrefsDTO PrefsManager::LoadStored() {
    const bool soundEnabled = PrefsStorage::GetBoolValue(SoundState, true);
    const bool rateMeClosed = PrefsStorage::GetBoolValue(RateMe, false);
    std::int32_t lastCompletedLevel = PrefsStorage::GetIntValue(LastCompletedLevel, 1);
    // A progress no run can have given (a hand-edited or damaged store) would lock the first
    // level or open levels that do not exist: it is reported and brought into range.
    const std::int32_t progressLimit = LevelIdToPath::MaxLevel + 1;
    if (lastCompletedLevel < 1 || lastCompletedLevel > progressLimit) {
        const std::int32_t kept = std::clamp(lastCompletedLevel, 1, progressLimit);
        Log::Warning("Preferences: \"" + std::string(LastCompletedLevel) + "\" holds " +
                     std::to_string(lastCompletedLevel) + ", outside 1.." +
                     std::to_string(progressLimit) + "; " + std::to_string(kept) + " is used");
        lastCompletedLevel = kept;
    }
    PrefsDTO dto(soundEnabled, rateMeClosed, lastCompletedLevel);
    dto.language = PrefsStorage::GetStringValue(Language, "");
    dto.effectsVolume = Percent(EffectsVolume);
    dto.musicVolume = Percent(MusicVolume);
    dto.fullscreen = PrefsStorage::GetBoolValue(Fullscreen, false);
    return dto;
}

void PrefsManager::OnCreate() {
    GetScene()->Shared<LiveManager>().manager = this;
    // Loaded before the answer is registered, so that no asker can get a record still holding the
    // defaults.
    _dto = LoadStored();
    KelQuestionSystem::Instance().AddAnswerProducer<&PrefsManager::PrefsAnswer>(QuestionId::Prefs,
                                                                                this);
    Apply(_dto, AudioListener::Of(*GetScene()));
}

void PrefsManager::OnFirstFrame() {
    // After every creation of the screen: the panels' win consumers come first (see the class).
    KelEventSystem::Instance().AddEventConsumer<&PrefsManager::OnWin>(EventId::GoToWinState, this);
}

void PrefsManager::OnDisable() {
    SaveState();
}

void PrefsManager::OnDestroy() {
    SaveState();
    // A reference to the shared slot itself, so assigning through it clears the slot. The
    // comparison keeps a manager that registered later from being dropped when this one goes.
    PrefsManager*& live = GetScene()->Shared<LiveManager>().manager;
    if (live == this) {
        live = nullptr;
    }
}

void PrefsManager::ToggleFullscreen(Scene& scene) {
    // The window's actual state decides, not the record, so the key still switches if the two have
    // come to differ.
    const bool on = !Backend::Platform().IsFullscreen();
    Backend::Platform().SetFullscreen(on);
    // With a manager running, the choice has to go through its record: written to the store alone,
    // it would be overwritten with the old value at the manager's next save.
    if (PrefsManager* live = scene.Shared<LiveManager>().manager) {
        live->_dto.fullscreen = on;
        live->SaveState();
    } else {
        PrefsStorage::SaveBoolValue(Fullscreen, on, false);
        PrefsStorage::SavePrefs();
    }
}

void PrefsManager::HandleFullscreenKey(Scene& scene) {
    if (scene.GetInput().GetKeyDown(KeyCode::Fullscreen)) {
        ToggleFullscreen(scene);
    }
}

// Hands out the live record, not a copy; the pointer is good only as long as this manager exists.
PrefsDTO* PrefsManager::PrefsAnswer() {
    return &_dto;
}

void PrefsManager::OnWin() {
    IncrementCompletedLevelIfNeeded();
}

void PrefsManager::IncrementCompletedLevelIfNeeded() {
    // A level file from outside the catalogue (the editor's try-out, --level-file) is not the
    // catalogue level that happens to be current: winning it opens nothing.
    if (MapInitializer::LevelFileOverride().has_value()) {
        return;
    }
    // Progress only ever rises here. Winning level 5 gives 6: a progress of 5 becomes 6 and is
    // saved, while a progress of 9 stays 9 and nothing is written.
    const int next = CurrentGameState::CurrentLevelId() + 1;
    if (_dto.lastCompletedLevel < next) {
        _dto.lastCompletedLevel = next;
        SaveState();
    }
}

void PrefsManager::SaveState() {
    // The three land on disk together, in one write.
    PrefsStorage::SaveBoolValue(SoundState, _dto.soundEnabled, false);
    PrefsStorage::SaveIntValue(LastCompletedLevel, _dto.lastCompletedLevel, false);
    PrefsStorage::SaveBoolValue(RateMe, _dto.rateMeClosed, false);
    // The settings below are written only if they differ from the default or their key already
    // exists. The second condition matters when a player goes back to a default: with 40 stored
    // for the music and 100 chosen again, skipping the write would bring the 40 back at the next
    // load.
    const PrefsDTO defaults;
    if (_dto.language != defaults.language || PrefsStorage::ContainValue(Language)) {
        PrefsStorage::SaveStringValue(Language, _dto.language, false);
    }
    if (_dto.effectsVolume != defaults.effectsVolume || PrefsStorage::ContainValue(EffectsVolume)) {
        PrefsStorage::SaveIntValue(EffectsVolume, _dto.effectsVolume, false);
    }
    if (_dto.musicVolume != defaults.musicVolume || PrefsStorage::ContainValue(MusicVolume)) {
        PrefsStorage::SaveIntValue(MusicVolume, _dto.musicVolume, false);
    }
    if (_dto.fullscreen != defaults.fullscreen || PrefsStorage::ContainValue(Fullscreen)) {
        PrefsStorage::SaveBoolValue(Fullscreen, _dto.fullscreen, false);
    }
    // The saves above pass false and leave the flush to this call.
    PrefsStorage::SavePrefs();
}

}  // namespace tarn
