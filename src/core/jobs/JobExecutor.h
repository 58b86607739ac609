#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/jobs/IJob.h"

namespace tarn {

// Runs the jobs of the game, one tick per frame. There is one executor for the whole run of
// the program; the scene's ticker calls Update every frame and clears it when the scene ends.
// Jobs are shared between the executor and whoever made them, so a caller can keep a job to
// restart or remove it later and the executor keeps it alive while it runs.
class JobExecutor {
  public:
    static JobExecutor& Instance();

    JobExecutor(const JobExecutor&) = delete;
    JobExecutor& operator=(const JobExecutor&) = delete;

    // Puts the job at the end of the order and starts it; a job already running is restarted
    // and moves to the end. If Start refuses `arg`, the job is taken out again and the error
    // goes to the caller.
    void AddJobToExecute(const std::shared_ptr<IJob>& job, const Value& arg = Value());
    // Takes the job out without calling its done callback.
    void RemoveJob(const IJob* job);
    // Takes every job out without calling any done callback.
    void Clear();

    // One tick: every job that is not done is updated, in order (jobs added meanwhile included);
    // then the finished ones leave and their done callbacks run, in the order they finished.
    void Update(float deltaTime);

    std::size_t JobCount() const { return _jobs.size(); }
    bool Contains(const IJob* job) const;

  private:
    JobExecutor() = default;

    std::vector<std::shared_ptr<IJob>> _jobs;
    std::vector<std::shared_ptr<IJob>> _finishJobs;
};

}  // namespace tarn
