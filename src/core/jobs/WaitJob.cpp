/*
 * Counts frame time up to a wait time that a restart without an argument reuses.
 */
#include "core/jobs/WaitJob.h"

namespace tarn {

void WaitJob::Start(const Value& arg) {
    if (!arg.IsNone()) {
        _waitTime = arg.As<float>();
    }
    JobDone = false;
    _waitTimer = 0.0f;
}

void WaitJob::Update(float deltaTime) {
    _waitTimer += deltaTime;
    JobDone = _waitTimer >= _waitTime;
}

}  // namespace tarn
