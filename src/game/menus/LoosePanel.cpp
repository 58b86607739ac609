/*
 * Subscribes the panel to the player's death and gives its two buttons their actions: each plays
 * the click, then loads the play screen or the main menu.
 */
#include "game/menus/LoosePanel.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void LoosePanel::OnCreate() {
    KelEventSystem::Instance().AddEventConsumer<&LoosePanel::OnDie>(EventId::PlayerDie, this);
}

void LoosePanel::RestartLevel() {
    menus::PlayClickSound();
    SceneUtils::LoadScreen(*this, SceneUtils::PlaySceneId);
}

void LoosePanel::GoToMainMenu() {
    menus::PlayClickSound();
    SceneUtils::LoadScreen(*this, SceneUtils::MainMenuScreenId);
}

}  // namespace tarn
