/*
 * Passes each frame's elapsed time to the event bus as its tick.
 */
#include "core/messaging/KelEventUpdater.h"

#include "core/messaging/KelEventSystem.h"
#include "engine/services/Time.h"

namespace tarn {

void KelEventUpdater::OnFrame() {
    KelEventSystem::Instance().Update(Time::DeltaTime());
}

}  // namespace tarn
