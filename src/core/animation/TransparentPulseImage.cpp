/*
 * Sweeps a picture's opacity between two values by a timer that restarts at each turn, and
 * restores full opacity on disable.
 */
#include "core/animation/TransparentPulseImage.h"

#include "core/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Time.h"
#include "engine/ui/Image.h"

namespace tarn {

template <class View>
void TransparentPulse<View>::OnFirstFrame() {
    _view = GetComponent<View>();
}

template <class View>
void TransparentPulse<View>::OnFrame() {
    _curTimer += GetTime().DeltaTime();
    // The ends swap on the way back while the timer still counts up: by default, 0.25 s into the
    // return gives opacity 0.75.
    float from = _curDir > 0.0f ? StartValue : EndValue;
    float to = _curDir > 0.0f ? EndValue : StartValue;
    float progress = tween::Progress(_curTimer, AnimationTime);
    if (_view != nullptr) {
        _view->color = _view->color.WithAlpha(tween::Clamp01(tween::Lerp(from, to, progress)));
    }
    // At the end of a sweep the direction turns and the timer starts again from zero.
    if (progress > 1.0f) {
        _curDir = -_curDir;
        _curTimer = 0.0f;
    }
}

template <class View>
void TransparentPulse<View>::OnDisable() {
    if (_view != nullptr) {
        _view->color = _view->color.WithAlpha(1.0f);
    }
}

// The template bodies live in this source file, so each View used elsewhere needs its
// instantiation here to link.
template class TransparentPulse<Image>;
template class TransparentPulse<SpriteRenderer>;

}  // namespace tarn
