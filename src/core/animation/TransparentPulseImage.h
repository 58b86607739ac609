#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Image;
class SpriteRenderer;

// Fades a picture's opacity from StartValue to EndValue over AnimationTime seconds, then back,
// and so on for as long as the component is enabled. Switching the component off leaves the
// picture fully opaque. Only the opacity changes; the colour stays.
class TransparentPulseImage : public Component {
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
    Image* _image = nullptr;
};

// The same pulse on the sprite of a scene object.
class TransparentPulseSprite : public Component {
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
    SpriteRenderer* _spriteView = nullptr;
};

}  // namespace tarn
