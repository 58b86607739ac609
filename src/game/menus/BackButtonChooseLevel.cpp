#include "game/menus/BackButtonChooseLevel.h"

#include "engine/input/Input.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void BackButtonChooseLevel::OnFrame() {
    if (Input::GetKeyDown(KeyCode::Escape) && (Panel == nullptr || !Panel->IsOpen())) {
        GoBack();
    }
}

void BackButtonChooseLevel::GoBack() {
    SceneUtils::LoadScreen(SceneUtils::MainMenuScreenId);
}

}  // namespace tarn
