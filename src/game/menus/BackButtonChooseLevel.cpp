#include "game/menus/BackButtonChooseLevel.h"

#include "engine/input/Input.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void BackButtonChooseLevel::OnFrame() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        GoBack();
    }
}

void BackButtonChooseLevel::GoBack() {
    SceneUtils::LoadScreen(*this, SceneUtils::MainMenuScreenId);
}

}  // namespace tarn
