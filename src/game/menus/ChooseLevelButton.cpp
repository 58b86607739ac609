/*
 * Sets up one level button from the saved progress and answers its clicks. An open button goes
 * through the Button's onClick to OnClick, which starts the level; a locked one is caught by
 * OnPointerClick, which starts a shake that OnFrame plays out.
 */
#include "game/menus/ChooseLevelButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/CurrentGameState.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

namespace {

constexpr float kShakeSwings = 3.0f;  // to and fro, in the time of one shake

}  // namespace

void ChooseLevelButton::OnFirstFrame() {
    _button = menus::TakeButton(*this);
    _rect = GetComponent<RectTransform>();
    if (_rect != nullptr) {
        // Kept as the fixed centre of the shake, so repeated shakes cannot make the button drift.
        _restPosition = _rect->anchoredPosition;
    }
    PrefsDTO* prefs = menus::AskPrefs();
    if (_button == nullptr) {
        return;
    }
    // Without saved progress the level counts as locked.
    const bool open = prefs != nullptr && prefs->LevelCompleted(LevelId);
    ShowLocked(!open);
    _button->SetInteractable(open);
    _button->onClick.Add(Delegate<void()>::Bind<&ChooseLevelButton::OnClick>(this));
}

void ChooseLevelButton::ShowLocked(bool locked) {
    _locked = locked;
    if (locked && !LockedSprite.empty()) {
        // When the target graphic is not an Image, the button keeps its own picture and disabled
        // colour.
        if (auto* image = dynamic_cast<Image*>(_button->targetGraphic)) {
            image->SetSprite(LockedSprite);
            // The padlock picture is drawn as it is, not greyed out a second time.
            _button->disabledColor = Color(1, 1, 1, 1);
        }
    }
    if (NumberLabel != nullptr) {
        NumberLabel->GetGameObject()->SetActive(!locked);
    }
    if (LockedNumberLabel != nullptr) {
        LockedNumberLabel->GetGameObject()->SetActive(locked);
    }
}

void ChooseLevelButton::OnPointerClick(const PointerEventData&) {
    if (!_locked) {
        return;
    }
    menus::PlayClickSound();
    // A click during a shake starts it again at full length.
    _shakeLeft = ShakeSeconds;
}

void ChooseLevelButton::OnFrame() {
    if (_shakeLeft <= 0.0f || _rect == nullptr) {
        return;
    }
    // In real time, whatever the pace of the game.
    _shakeLeft = std::max(0.0f, _shakeLeft - GetTime().UnscaledDeltaTime());
    // Runs from 0 to 1 over the shake. With 0.275 of 0.3 seconds left it is about 0.083, a quarter
    // of the first swing: the sine is 1, the fading factor 0.917, and the button stands 11 units
    // aside. At 1 the factor is 0, which puts it back at rest.
    const float done = 1.0f - _shakeLeft / ShakeSeconds;
    const float swing =
        std::sin(done * kShakeSwings * 2.0f * std::numbers::pi_v<float>) * (1.0f - done);
    _rect->anchoredPosition = {_restPosition.x + ShakeWidth * swing, _restPosition.y};
}

void ChooseLevelButton::OnClick() {
    menus::PlayClickSound();
    CurrentGameState::SetCurrentLevelId(LevelId);
    SceneUtils::LoadScreen(*this, SceneUtils::PlaySceneId);
}

}  // namespace tarn
