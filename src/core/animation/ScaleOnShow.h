#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// Grows its object from FromScale to ToScale every time it is shown: it waits StartScaleTime
// seconds and then scales up over ScaleTime seconds. It runs on real time, so a panel shown
// while the game is slowed or paused still opens at its normal pace.
class ScaleOnShow : public Component {
  public:
    float StartScaleTime = 0.0f;
    float FromScale = 0.0f;
    float ToScale = 1.0f;
    float ScaleTime = 0.3f;

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    float _scaleTimer = 0.0f;
    double _enableTime = 0.0;
    bool _isStarted = false;
};

}  // namespace tarn
