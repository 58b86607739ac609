#pragma once

#include "core/jobs/JobBase.h"

namespace tarn {

// Calls a method once, on the first tick at which more than the run time has passed.
class StartMethodJob : public JobBase {
  public:
    StartMethodJob(RunMethod runMethod, float runTime)
        : _runMethod(std::move(runMethod)), _runTime(runTime) {}

    void Start(const Value& arg) override;  // the argument is not used
    void Update(float deltaTime) override;

  private:
    RunMethod _runMethod;
    const float _runTime;
    float _timer = 0.0f;
};

}  // namespace tarn
