/*
 * Passes the frame's delta time to the event bus singleton.
 */
#include "core/messaging/KelEventUpdater.h"

#include "core/messaging/KelEventSystem.h"
#include "engine/services/Time.h"

namespace tarn {

void KelEventUpdater::OnFrame() {
    // Consumers of due delayed events run inside this call.
    KelEventSystem::Instance().Update(GetTime().DeltaTime());
}

}  // namespace tarn
