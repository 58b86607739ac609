#include "core/jobs/JobExecutorUpdater.h"

#include "core/jobs/JobExecutor.h"
#include "engine/services/Time.h"

namespace tarn {

void JobExecutorUpdater::OnFirstFrame() {
    _jobExecutor = &JobExecutor::Instance();
}

void JobExecutorUpdater::OnFrame() {
    _jobExecutor->Update(GetTime().DeltaTime());
}

void JobExecutorUpdater::OnDestroy() {
    // A screen that ended before its first frame still leaves no jobs behind.
    (_jobExecutor != nullptr ? *_jobExecutor : JobExecutor::Instance()).Clear();
}

}  // namespace tarn
