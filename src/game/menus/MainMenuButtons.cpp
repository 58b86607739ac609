#include "game/menus/MainMenuButtons.h"

#include "engine/services/Application.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void MainMenuButtons::LoadChooseLevelScene() {
    menus::PlayClickSound();
    SceneUtils::LoadScreen(SceneUtils::ChooseLevelSceeneId);
}

void MainMenuButtons::ExitButton() {
    menus::PlayClickSound();
    Application::Quit();
}

void MainMenuButtons::OpenShareIt() {
    SceneUtils::OpenSharerItApp();
}

}  // namespace tarn
