/*
 * Adds up frame time and flips the image whenever the sum passes BlinkTime.
 */
#include "core/animation/BlinkImageAnimation.h"

#include "engine/services/Time.h"
#include "engine/ui/Image.h"

namespace tarn {

void BlinkImageAnimation::OnFirstFrame() {
    _image = GetComponent<Image>();
}

void BlinkImageAnimation::OnEnable() {
    // The image is looked up in OnFirstFrame, so an enable before that finds none.
    if (_image == nullptr) {
        return;
    }
    _curValue = true;
    _timer = 0.0f;
    _image->SetEnabled(true);
}

void BlinkImageAnimation::OnFrame() {
    _timer += GetTime().DeltaTime();
    if (_timer > BlinkTime) {
        _curValue = !_curValue;
        if (_image != nullptr) {
            _image->SetEnabled(_curValue);
        }
        // Restarts from zero: with BlinkTime 1 and 0.4 s frames, each flip comes after 1.2 s.
        _timer = 0.0f;
    }
}

}  // namespace tarn
