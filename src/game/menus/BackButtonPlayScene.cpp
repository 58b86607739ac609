/*
 * Turns key presses on the play screen into clicks on the existing buttons, so a key and its
 * button run the same code. Restart is the exception, being called directly on the panel.
 */
#include "game/menus/BackButtonPlayScene.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGraph.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

namespace {

// The button as a finger would find it: there, pressable and not under a panel.
bool CanPress(const Button* button) {
    return button != nullptr && button->IsInteractable() && IsUncovered(*button->GetGameObject());
}

}  // namespace

void BackButtonPlayScene::OnFrame() {
    // Both keys share one condition, so pressing them in the same frame toggles once.
    if (GetInput().GetKeyDown(KeyCode::Escape) || GetInput().GetKeyDown(KeyCode::P)) {
        TogglePause();
    }
    if (GetInput().GetKeyDown(KeyCode::M) && CanPress(MapViewButton)) {
        MapViewButton->Click();
    }
    if (GetInput().GetKeyDown(KeyCode::R) && Restart != nullptr) {
        Restart->RestartLevel();
    }
}

void BackButtonPlayScene::TogglePause() {
    // Resume is tried first, and the else keeps one press from closing the panel and opening it
    // again at once.
    if (CanPress(ResumeButton)) {
        ResumeButton->Click();
    } else if (CanPress(PauseButton)) {
        PauseButton->Click();
    }
}

void BackButtonPlayScene::GoBack() {
    SceneUtils::LoadScreen(*this, SceneUtils::ChooseLevelSceeneId);
}

}  // namespace tarn
