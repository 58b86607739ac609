/*
 * Shows or hides the continue button once, by the saved progress, and on a click starts the level
 * that progress names.
 */
#include "game/menus/ContinueButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelIdToPath.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

void ContinueButton::OnFirstFrame() {
    _button = menus::TakeButton(*this);
    _prefsDto = menus::AskPrefs();
    const int level = _prefsDto != nullptr ? _prefsDto->lastCompletedLevel : 0;
    // Missing progress counts as 0 and hides the button, as does 1; 2 up to and including MaxLevel
    // shows it.
    GetGameObject()->SetActive(level >= 2 && level <= LevelIdToPath::MaxLevel);
    if (_button != nullptr) {
        _button->onClick.Add(Delegate<void()>::Bind<&ContinueButton::OnClick>(this));
    }
}

void ContinueButton::OnClick() {
    menus::PlayClickSound();
    if (_prefsDto == nullptr) {
        return;
    }
    // Read again at the click, so progress changed since the first frame counts.
    const int level = _prefsDto->lastCompletedLevel;
    if (LevelIdToPath::LevelToPath().contains(level)) {
        CurrentGameState::SetCurrentLevelId(level);
        SceneUtils::LoadScreen(*this, SceneUtils::PlaySceneId);
    }
}

}  // namespace tarn
