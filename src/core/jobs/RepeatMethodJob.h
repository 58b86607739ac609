#pragma once

#include "core/jobs/JobBase.h"

namespace tarn {

// Calls a method each time more than the repeat time has passed, at most once per tick, and
// runs until it is removed or the executor is cleared.
class RepeatMethodJob : public JobBase {
  public:
    RepeatMethodJob(RunMethod runMethod, float repeatTime)
        : _runMethod(std::move(runMethod)), _repeatTime(repeatTime) {}

    void Start(const Value& arg) override;  // the argument is not used
    void Update(float deltaTime) override;

  private:
    RunMethod _runMethod;
    const float _repeatTime;
    float _timer = 0.0f;
};

}  // namespace tarn
