/*
 * Fills one ComponentRegistry with the types of the engine, the core and the game by passing it to
 * each part's own registration function. GameSession runs this through GameSetup before it makes
 * the engine on the same registry, so the types are known when Start loads the first screen.
 */
#include "app/RegisterGameComponents.h"

#include "core/i18n/RegisterI18NComponents.h"
#include "core/jobs/JobExecutorUpdater.h"
#include "core/messaging/IdNames.h"
#include "core/messaging/KelEventUpdater.h"
#include "core/ui/RegisterCoreUiComponents.h"
#include "core/ui/RegisterUiKitComponents.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/audio/SoundId.h"
#include "game/camera/RegisterCameraComponents.h"
#include "game/editor/RegisterEditorComponents.h"
#include "game/input/RegisterInputComponents.h"
#include "game/level/RegisterLevelComponents.h"
#include "game/map/RegisterMapComponents.h"
#include "game/menus/RegisterMenuComponents.h"
#include "game/player/RegisterPlayerComponents.h"

namespace tarn {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    registry.Register<KelEventUpdater>("KelEventUpdater");
    registry.Register<JobExecutorUpdater>("JobExecutorUpdater");
    RegisterUiKitComponents(registry);
    // This goes to a table outside the registry, so it runs again for each session made in the
    // process.
    IdNames::AddTable<SoundId>("SoundId");
    RegisterCoreUiComponents(registry);
    RegisterLevelComponents(registry);
    RegisterMapComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterInputComponents(registry);
    RegisterCameraComponents(registry);
    RegisterI18NComponents(registry);
    RegisterMenuComponents(registry);
    RegisterEditorComponents(registry);
}

}  // namespace tarn
