#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Image;
class SpriteRenderer;

// Fades a picture's opacity from StartValue to EndValue over AnimationTime seconds, then back,
// and so on for as long as the component is enabled. Switching the component off leaves the
// picture fully opaque. Only the opacity changes; the colour stays. `View` is the picture's
// component: a screen image or a sprite.
template <class View>
class TransparentPulse : public Component {
  public:
    float StartValue = 0.0f;
    float EndValue = 1.0f;
    float AnimationTime = 1.0f;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

  private:
    float _curDir = 1.0f;
    float _curTimer = 0.0f;
    View* _view = nullptr;
};

// The pulse on the screen image of its object.
class TransparentPulseImage : public TransparentPulse<Image> {};

// The pulse on the sprite of its object.
class TransparentPulseSprite : public TransparentPulse<SpriteRenderer> {};

}  // namespace tarn
