#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace tarn {

// Fits its camera's picture to 16:10 when the screen's shape is far from it, leaving bars at
// the sides or at top and bottom. Decided when the screen starts and again whenever the
// window changes size (a resized window, fullscreen switched on or off).
class ConstantAspectRatio : public Component {
  public:
    static constexpr float TargetAspectRatio = 1.6f;

    // Screens whose width over height lies within these bounds (inclusive) keep the whole
    // screen.
    float MinAspectRatio = 1.5f;
    float MaxAspectRatio = 1.7f;

    // The viewport, in fractions of the screen, for a screen of that many pixels; `keep` when
    // the screen's shape is close enough to the target.
    Rect ViewportFor(int screenWidth, int screenHeight, const Rect& keep) const;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Fit();

    Rect _authored;  // the camera's viewport as the screen file gives it
    int _width = 0;  // the screen size the viewport was fitted to
    int _height = 0;
    bool _started = false;
};

}  // namespace tarn
