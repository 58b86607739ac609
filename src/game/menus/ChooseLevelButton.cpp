#include "game/menus/ChooseLevelButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    const bool open = prefs != nullptr && prefs->LevelCompleted(LevelId);
    if (!open) {
        ShowLocked();
    }
    _button->SetInteractable(open);
    _button->onClick.Add(Delegate<void()>::Bind<&ChooseLevelButton::OnClick>(this));
}

void ChooseLevelButton::ShowLocked() {
    if (!LockedSprite.empty()) {
        if (auto* image = dynamic_cast<Image*>(_button->targetGraphic)) {
            image->SetSprite(LockedSprite);
            // The padlock picture is drawn as it is, not greyed out a second time.
            _button->disabledColor = Color(1, 1, 1, 1);
        }
    }
    if (NumberLabel != nullptr) {
        NumberLabel->GetGameObject()->SetActive(false);
    }
}

void ChooseLevelButton::OnClick() {
    menus::PlayClickSound();
    CurrentGameState::SetCurrentLevelId(LevelId);
    SceneUtils::LoadScreen(SceneUtils::PlaySceneId);
}

}  // namespace tarn
