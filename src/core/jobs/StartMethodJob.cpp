#include "core/jobs/StartMethodJob.h"

namespace tarn {

void StartMethodJob::Start(const Value&) {
    JobDone = false;
    _timer = 0.0f;
}

void StartMethodJob::Update(float deltaTime) {
    if (JobDone) {
        return;
    }
    _timer += deltaTime;
    if (_timer > _runTime) {
        // Done first: the method may start this job again.
        JobDone = true;
        if (_runMethod) {
            _runMethod();
        }
    }
}

}  // namespace tarn
