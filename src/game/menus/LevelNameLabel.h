#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Text;

// Shows the level's name on entering the play screen, holds it, then fades it out.
class LevelNameLabel : public Component {
  public:
    float DisplayTime = 1.0f;  // seconds fully visible
    float FadeoutTime = 3.0f;  // seconds of fading

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    Text* _label = nullptr;
    float _elapsedTime = 0.0f;
    bool _displayTimePassed = false;
    bool _fadeOutTimePassed = false;
    bool _isShown = false;
};

}  // namespace tarn
