/*
 * Flips the sprite each time the summed frame time passes BlinkTime; unlike BlinkImageAnimation,
 * enabling it again does not restart the period.
 */
#include "core/animation/BlinkSpriteAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/services/Time.h"

namespace tarn {

void BlinkSpriteAnimation::OnFirstFrame() {
    _spriteView = GetComponent<SpriteRenderer>();
}

void BlinkSpriteAnimation::OnFrame() {
    _timer += GetTime().DeltaTime();
    if (_timer > BlinkTime) {
        _curValue = !_curValue;
        if (_spriteView != nullptr) {
            _spriteView->SetEnabled(_curValue);
        }
        _timer = 0.0f;
    }
}

}  // namespace tarn
