#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class JobExecutor;

// Ticks the job executor once per frame while its screen runs, and drops every job when the
// screen ends, so no job outlives the objects it works on.
class JobExecutorUpdater : public Component {
  protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    JobExecutor* _jobExecutor = nullptr;
};

}  // namespace tarn
