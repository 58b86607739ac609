#include "core/jobs/JobExecutor.h"

#include <algorithm>
#include <stdexcept>

namespace tarn {

JobExecutor& JobExecutor::Instance() {
    static JobExecutor executor;
    return executor;
}

void JobExecutor::AddJobToExecute(const std::shared_ptr<IJob>& job, const Value& arg) {
    if (!job) {
        throw std::invalid_argument("AddJobToExecute: no job");
    }
    std::shared_ptr<IJob> keep = job;  // the caller's pointer may live in a list we change
    RemoveJob(keep.get());
    _jobs.push_back(keep);
    try {
        keep->Start(arg);
    } catch (...) {
        RemoveJob(keep.get());
        throw;
    }
}

void JobExecutor::RemoveJob(const IJob* job) {
    auto it = std::find_if(_jobs.begin(), _jobs.end(),
                           [job](const std::shared_ptr<IJob>& j) { return j.get() == job; });
    if (it != _jobs.end()) {
        _jobs.erase(it);
    }
}

void JobExecutor::Clear() {
    _jobs.clear();
}

bool JobExecutor::Contains(const IJob* job) const {
    return std::any_of(_jobs.begin(), _jobs.end(),
                       [job](const std::shared_ptr<IJob>& j) { return j.get() == job; });
}

void JobExecutor::Update(float deltaTime) {
    // A tick cut short by an error left its finished jobs in place; they are done and are
    // collected again below.
    _finishJobs.clear();
    // The length is read anew at every step: a job started during the walk runs this tick.
    // Each job is held while it runs, since its update may remove it.
    for (std::size_t i = 0; i < _jobs.size(); ++i) {
        std::shared_ptr<IJob> job = _jobs[i];
        if (!job->IsJobDone()) {
            job->Update(deltaTime);
        }
        if (job->IsJobDone()) {
            _finishJobs.push_back(std::move(job));
        }
    }
    // Every last update of the tick has run before the first done callback, and a callback
    // that adds its own job again sees it run from the next tick.
    std::vector<std::shared_ptr<IJob>> finished;
    finished.swap(_finishJobs);
    for (std::size_t i = 0; i < finished.size(); ++i) {
        const std::shared_ptr<IJob>& job = finished[i];
        RemoveJob(job.get());
        if (JobDoneEvent done = job->GetJobDoneEvent()) {
            done();
        }
    }
}

}  // namespace tarn
