/*
 * Shows the pause panel when its event arrives and gives its buttons their actions. The panel is
 * found through the event system, so the pause button holds no pointer to it.
 */
#include "game/menus/PauseMenu.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void PauseMenu::OnCreate() {
    KelEventSystem::Instance().AddEventConsumer<&PauseMenu::OnPause>(EventId::PauseButtonPressed,
                                                                     this);
}

// Only shows the object; the click sound is left to the panel's button methods.
void PauseMenu::OnPause() {
    GetGameObject()->SetActive(true);
}

void PauseMenu::RestartLevel() {
    menus::PlayClickSound();
    SceneUtils::LoadScreen(*this, SceneUtils::PlaySceneId);
}

void PauseMenu::GoToMainMenu() {
    menus::PlayClickSound();
    SceneUtils::LoadScreen(*this, SceneUtils::MainMenuScreenId);
}

void PauseMenu::PlayClickSound() {
    menus::PlayClickSound();
}

}  // namespace tarn
