#include "game/menus/LevelNameLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"
#include "engine/ui/Text.h"
#include "game/level/CurrentGameState.h"

namespace tarn {

void LevelNameLabel::OnFirstFrame() {
    _label = GetComponent<Text>();
    if (_label != nullptr) {
        _label->SetText(CurrentGameState::CurrentLevelName());
    }
    _isShown = true;
}

void LevelNameLabel::OnFrame() {
    if (!_isShown) {
        return;
    }
    const float t = _elapsedTime + Time::DeltaTime();
    _elapsedTime = t;
    if (!_displayTimePassed) {
        if (t > DisplayTime) {
            _displayTimePassed = true;
            _elapsedTime = 0.0f;
        }
    } else if (!_fadeOutTimePassed) {
        if (_label != nullptr) {
            _label->color.a = (FadeoutTime - t) / FadeoutTime;
        }
        if (t > FadeoutTime) {
            _fadeOutTimePassed = true;
            _elapsedTime = 0.0f;
        }
    } else {
        _isShown = false;
    }
}

}  // namespace tarn
