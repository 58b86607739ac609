/*
 * Computes a camera viewport from the screen's shape and applies it. Each fit starts from the
 * viewport saved on the first frame, so a window that returns to an accepted shape gets that
 * viewport back.
 */
#include "game/camera/ConstantAspectRatio.h"

#include "engine/render/Camera.h"
#include "engine/services/Screen.h"

namespace tarn {

Rect ConstantAspectRatio::ViewportFor(int screenWidth, int screenHeight, const Rect& keep) const {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (MinAspectRatio <= aspect && aspect <= MaxAspectRatio) {
        return keep;
    }
    // For 1920 x 1080 the aspect is 1.778 and r is 1.111, giving a width of 0.9 with 0.05 free on
    // each side. For 1024 x 768 r is 0.833, with bars of 0.083 at top and bottom.
    const float r = aspect / TargetAspectRatio;
    if (r < 1.0f) {
        // Taller than the target: bars at top and bottom.
        return Rect(0.0f, (1.0f - r) * 0.5f, 1.0f, r);
    }
    // Wider: bars at the sides.
    return Rect((1.0f - 1.0f / r) * 0.5f, 0.0f, 1.0f / r, 1.0f);
}

void ConstantAspectRatio::OnFirstFrame() {
    if (auto* camera = GetComponent<Camera>()) {
        _authored = camera->rect;
        _started = true;
        Fit();
    }
}

void ConstantAspectRatio::OnFrame() {
    if (_started && (GetScreen().Width() != _width || GetScreen().Height() != _height)) {
        Fit();
    }
}

void ConstantAspectRatio::Fit() {
    // Stored even if no fit follows, so a window of zero size is not tried again on each frame.
    _width = GetScreen().Width();
    _height = GetScreen().Height();
    if (auto* camera = GetComponent<Camera>(); camera != nullptr && _width > 0 && _height > 0) {
        camera->rect = ViewportFor(_width, _height, _authored);
    }
}

}  // namespace tarn
