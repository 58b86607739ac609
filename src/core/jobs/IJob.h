#pragma once

#include "core/messaging/Value.h"
#include "engine/base/Delegate.h"

namespace tarn {

// Called once when a job has finished and left the executor.
using JobDoneEvent = Delegate<void()>;
// The work of the method-calling jobs.
using RunMethod = Delegate<void()>;

// A piece of timed work that the job executor advances once per frame until it is done.
class IJob {
  public:
    virtual ~IJob() = default;

    // Begins (or begins again): the job is no longer done and its timers are back at 0.
    virtual void Start(const Value& arg) = 0;
    // One frame of `deltaTime` seconds.
    virtual void Update(float deltaTime) = 0;
    virtual bool IsJobDone() const = 0;
    virtual void SetJobDoneEvent(JobDoneEvent doneEvent) = 0;
    virtual JobDoneEvent GetJobDoneEvent() const = 0;
};

}  // namespace tarn
