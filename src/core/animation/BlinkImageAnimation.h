#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Image;

// Switches the screen image of its object on and off: on for BlinkTime seconds, off for
// BlinkTime seconds, and so on. Enabling the component again shows the image at once and
// starts a fresh "on" period.
class BlinkImageAnimation : public Component {
  public:
    float BlinkTime = 1.0f;

  protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;

  private:
    bool _curValue = true;
    Image* _image = nullptr;
    float _timer = 0.0f;
};

}  // namespace tarn
