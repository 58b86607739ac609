#include "game/menus/ChooseLevelButton.h"

#include "engine/ui/Button.h"
#include "game/level/CurrentGameState.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

void ChooseLevelButton::OnFirstFrame() {
    _button = menus::TakeButton(*this);
    PrefsDTO* prefs = menus::AskPrefs();
    if (_button == nullptr) {
        return;
    }
    _button->SetInteractable(prefs != nullptr && prefs->LevelCompleted(LevelId));
    _button->onClick.Add(Delegate<void()>::Bind<&ChooseLevelButton::OnClick>(this));
}

void ChooseLevelButton::OnClick() {
    menus::PlayClickSound();
    CurrentGameState::SetCurrentLevelId(LevelId);
    SceneUtils::LoadScreen(SceneUtils::PlaySceneId);
}

}  // namespace tarn
