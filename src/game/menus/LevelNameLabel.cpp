/*
 * Picks the level's name once, then runs a small timeline in OnFrame: hold, fade, stop.
 * _elapsedTime is shared by the hold and the fade and goes back to zero between them.
 */
#include "game/menus/LevelNameLabel.h"

#include <filesystem>

#include "core/i18n/KelI18N.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"
#include "engine/ui/Text.h"
#include "game/level/CurrentGameState.h"
#include "game/level/MapInitializer.h"
#include "game/level/PlayerLevelRun.h"
#include "game/texts/GameTexts.h"

namespace tarn {

void LevelNameLabel::OnFirstFrame() {
    _label = GetComponent<Text>();
    if (_label != nullptr) {
        _label->SetText(LevelName());
    }
    _isShown = true;
}

std::string LevelNameLabel::LevelName() const {
    // A level file from outside the catalogue is no numbered level: it goes by its file name,
    // a level of "My levels" by the name the list shows.
    if (const auto& playerLevel = PlayerLevelRun::Current()) {
        // The stem drops the extension: "cave.txt" shows as "cave", while the override below keeps
        // the full file name.
        return std::filesystem::path(playerLevel->fileName).stem().string();
    }
    if (const auto& file = MapInitializer::LevelFileOverride()) {
        return file->filename().string();
    }
    if (!NameTextId.empty()) {
        std::string text = KelI18N::GetLocale(NameTextId);
        // A text without the placeholder falls through to the catalogue's name.
        if (text.find("{0}") != std::string::npos) {
            return GameTexts::Fill(text, CurrentGameState::CurrentLevelId());
        }
    }
    return CurrentGameState::CurrentLevelName();
}

void LevelNameLabel::OnFrame() {
    if (!_isShown) {
        return;
    }
    const float t = _elapsedTime + GetTime().DeltaTime();
    _elapsedTime = t;
    if (!_displayTimePassed) {
        if (t > DisplayTime) {
            _displayTimePassed = true;
            _elapsedTime = 0.0f;
        }
    } else if (!_fadeOutTimePassed) {
        if (_label != nullptr) {
            // Falls evenly from 1 to 0: with a FadeoutTime of 3, 1.5 seconds into the fade gives
            // 0.5.
            _label->color.a = (FadeoutTime - t) / FadeoutTime;
        }
        if (t > FadeoutTime) {
            _fadeOutTimePassed = true;
            _elapsedTime = 0.0f;
        }
    } else {
        // Reached one frame after the fade ends; from then on OnFrame returns at once.
        _isShown = false;
    }
}

}  // namespace tarn
