#pragma once

#include "core/jobs/JobBase.h"

namespace tarn {

// Does nothing for a while: done on the tick at which the waited time reaches the wait time.
class WaitJob : public JobBase {
  public:
    WaitJob() = default;
    explicit WaitJob(float waitTime) : _waitTime(waitTime) {}

    // A float argument replaces the wait time; no argument keeps it; anything else is a
    // TypeError.
    void Start(const Value& arg) override;
    void Update(float deltaTime) override;

  private:
    float _waitTime = 0.0f;
    float _waitTimer = 0.0f;
};

}  // namespace tarn
