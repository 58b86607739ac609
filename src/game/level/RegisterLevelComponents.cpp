/*
 * Enters the level screens' components in the registry under fixed names, together with the public
 * members that can be reached by name.
 */
#include "game/level/RegisterLevelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/level/FileSaver.h"
#include "game/level/LevelTimer.h"
#include "game/level/MapInitializer.h"
#include "game/level/TestInitializer.h"

namespace tarn {

void RegisterLevelComponents(ComponentRegistry& registry) {
    // Both pointers start as null: without MapRoot the level fails to load, while without
    // LoadErrorText the reason goes only to the log and LoadError().
    registry.Register<MapInitializer>("MapInitializer")
        .Field("MapRoot", &MapInitializer::MapRoot)
        .Field("LoadErrorText", &MapInitializer::LoadErrorText);
    registry.Register<TestInitializer>("TestInitializer");
    registry.Register<FileSaver>("FileSaver")
        .Field("mapBuilderRoot", &FileSaver::mapBuilderRoot)
        .Field("filePathInput", &FileSaver::filePathInput)
        .Field("messageText", &FileSaver::messageText);
    registry.Register<LevelTimer>("LevelTimer");
    registry.Register<BasePathButton>("BasePathButton")
        .Field("messageText", &BasePathButton::messageText);
}

}  // namespace tarn
