#include "game/menus/BackButtonPlayScene.h"

#include "engine/input/Input.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void BackButtonPlayScene::OnFrame() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        GoBack();
    }
}

void BackButtonPlayScene::GoBack() {
    SceneUtils::LoadScreen(SceneUtils::ChooseLevelSceeneId);
}

}  // namespace tarn
