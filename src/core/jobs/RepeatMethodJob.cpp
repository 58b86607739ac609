#include "core/jobs/RepeatMethodJob.h"

namespace tarn {

void RepeatMethodJob::Start(const Value&) {
    JobDone = false;
    _timer = 0.0f;
}

void RepeatMethodJob::Update(float deltaTime) {
    _timer += deltaTime;
    if (_timer > _repeatTime) {
        if (_runMethod) {
            _runMethod();
        }
        // Back to 0, not down by the repeat time: a long frame gives one call, not a burst.
        _timer = 0.0f;
    }
}

}  // namespace tarn
