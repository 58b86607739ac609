#include "game/menus/MainMenuButtons.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void MainMenuButtons::LoadChooseLevelScene() {
    menus::PlayClickSound();
    SceneUtils::LoadScreen(SceneUtils::ChooseLevelSceeneId);
}

void MainMenuButtons::ExitButton() {
    menus::PlayClickSound();
    if (Engine* engine = GetScene()->GetEngine()) {
        engine->Quit();
    }
}

void MainMenuButtons::OpenShareIt() {
    SceneUtils::OpenSharerItApp();
}

}  // namespace tarn
