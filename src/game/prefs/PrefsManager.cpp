#include "game/prefs/PrefsManager.h"

#include <algorithm>
#include <string>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "core/storage/PrefsStorage.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelIdToPath.h"
#include "game/level/MapInitializer.h"

namespace tarn {

void PrefsManager::ApplySound(bool soundEnabled) {
    AudioListener::SetVolume(soundEnabled ? 1.0f : 0.0f);
}

void PrefsManager::ApplyStoredSoundPreference() {
    ApplySound(PrefsStorage::GetBoolValue(SoundState, true));
}

void PrefsManager::OnCreate() {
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
    _dto = PrefsDTO(soundEnabled, rateMeClosed, lastCompletedLevel);
    KelQuestionSystem::Instance().AddAnswerProducer(
        QuestionId::Prefs, QuestionAnswer::Bind<&PrefsManager::PrefsAnswer>(this));
    ApplySound(_dto.soundEnabled);
}

void PrefsManager::OnFirstFrame() {
    // After every creation of the screen: the panels' win consumers come first (see the class).
    KelEventSystem::Instance().AddEventConsumer(EventId::GoToWinState,
                                                Event::Bind<&PrefsManager::OnWin>(this));
}

void PrefsManager::OnDisable() {
    SaveState();
}

void PrefsManager::OnDestroy() {
    SaveState();
}

Value PrefsManager::PrefsAnswer(const Value&) {
    return Value(&_dto);
}

void PrefsManager::OnWin(const Value&) {
    IncrementCompletedLevelIfNeeded();
}

void PrefsManager::IncrementCompletedLevelIfNeeded() {
    // A level file from outside the catalogue (the editor's try-out, --level-file) is not the
    // catalogue level that happens to be current: winning it opens nothing.
    if (MapInitializer::LevelFileOverride().has_value()) {
        return;
    }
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
    PrefsStorage::SavePrefs();
}

}  // namespace tarn
