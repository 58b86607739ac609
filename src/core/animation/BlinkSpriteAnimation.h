#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class SpriteRenderer;

// Switches the sprite of its object on and off, BlinkTime seconds each way, for ever.
class BlinkSpriteAnimation : public Component {
  public:
    float BlinkTime = 1.0f;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    bool _curValue = true;
    SpriteRenderer* _spriteView = nullptr;
    float _timer = 0.0f;
};

}  // namespace tarn
