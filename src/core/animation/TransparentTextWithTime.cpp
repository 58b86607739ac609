/*
 * Blends a text's opacity by the time elapsed since its first frame.
 */
#include "core/animation/TransparentTextWithTime.h"

#include "core/animation/Tween.h"
#include "engine/services/Time.h"
#include "engine/ui/Text.h"

namespace tarn {

void TransparentTextWithTime::OnFirstFrame() {
    _text = GetComponent<Text>();
}

void TransparentTextWithTime::OnFrame() {
    // Never reset, so enabling again does not replay the fade.
    _timer += GetTime().DeltaTime();
    float a =
        tween::Lerp(StartTransparent, EndTransparent, tween::Progress(_timer, TransparentTime));
    if (_text != nullptr) {
        _text->color = _text->color.WithAlpha(a);
    }
}

}  // namespace tarn
