#include "core/animation/TransparentPulseImage.h"

#include "core/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Time.h"
#include "engine/ui/Image.h"

namespace tarn {

namespace {

// One frame of the back-and-forth sweep: the opacity to show now. At the end of a sweep the
// direction turns and the timer starts again from zero.
float PulseStep(float& timer, float& direction, float startValue, float endValue,
                float animationTime) {
    timer += Time::DeltaTime();
    float from = direction > 0.0f ? startValue : endValue;
    float to = direction > 0.0f ? endValue : startValue;
    float progress = tween::Progress(timer, animationTime);
    float opacity = tween::Clamp01(tween::Lerp(from, to, progress));
    if (progress > 1.0f) {
        direction = -direction;
        timer = 0.0f;
    }
    return opacity;
}

}  // namespace

void TransparentPulseImage::OnFirstFrame() {
    _image = GetComponent<Image>();
}

void TransparentPulseImage::OnFrame() {
    float a = PulseStep(_curTimer, _curDir, StartValue, EndValue, AnimationTime);
    if (_image != nullptr) {
        _image->color = _image->color.WithAlpha(a);
    }
}

void TransparentPulseImage::OnDisable() {
    if (_image != nullptr) {
        _image->color = _image->color.WithAlpha(1.0f);
    }
}

void TransparentPulseSprite::OnFirstFrame() {
    _spriteView = GetComponent<SpriteRenderer>();
}

void TransparentPulseSprite::OnFrame() {
    float a = PulseStep(_curTimer, _curDir, StartValue, EndValue, AnimationTime);
    if (_spriteView != nullptr) {
        _spriteView->color = _spriteView->color.WithAlpha(a);
    }
}

void TransparentPulseSprite::OnDisable() {
    if (_spriteView != nullptr) {
        _spriteView->color = _spriteView->color.WithAlpha(1.0f);
    }
}

}  // namespace tarn
