/*
 * Fills a component registry with the engine's types first and then the game's: two updaters are
 * registered here by name, and the level, map and player input types through functions of their
 * own.
 */
#include "game/RegisterGameComponents.h"

#include "core/jobs/JobExecutorUpdater.h"
#include "core/messaging/KelEventUpdater.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/RegisterLevelComponents.h"
#include "game/map/RegisterMapComponents.h"
#include "game/player/RegisterPlayerInputComponents.h"

namespace tarn {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    registry.Register<KelEventUpdater>("KelEventUpdater");
    registry.Register<JobExecutorUpdater>("JobExecutorUpdater");
    RegisterLevelComponents(registry);
    RegisterMapComponents(registry);
    RegisterPlayerInputComponents(registry);
}

}  // namespace tarn
