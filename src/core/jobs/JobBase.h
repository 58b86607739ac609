#pragma once

#include "core/jobs/IJob.h"

namespace tarn {

// What every standard job shares: the done flag and the done callback. A job that was never
// started counts as done.
class JobBase : public IJob {
  public:
    bool IsJobDone() const override { return JobDone; }
    void SetJobDoneEvent(JobDoneEvent doneEvent) override { _jobDoneEvent = std::move(doneEvent); }
    JobDoneEvent GetJobDoneEvent() const override { return _jobDoneEvent; }

  protected:
    bool JobDone = true;

  private:
    JobDoneEvent _jobDoneEvent;
};

}  // namespace tarn
