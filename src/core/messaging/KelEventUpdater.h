#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// Ticks the event bus once per frame, so delayed events arrive and single-consumer removals
// take effect. Every screen that relies on either carries exactly one.
class KelEventUpdater : public Component {
  protected:
    void OnFrame() override;
};

}  // namespace tarn
