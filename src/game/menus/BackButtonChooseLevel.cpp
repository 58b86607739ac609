#include "game/menus/BackButtonChooseLevel.h"

#include "engine/input/Input.h"
#include "game/ads/CardAdvertService.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void BackButtonChooseLevel::OnFrame() {
    // A panel or an advert card over the screen takes the back key itself.
    if (GetInput().GetKeyDown(KeyCode::Escape) && (Panel == nullptr || !Panel->IsOpen()) &&
        !AdvertCard::IsShown()) {
        GoBack();
    }
}

void BackButtonChooseLevel::GoBack() {
    SceneUtils::LoadScreen(*this, SceneUtils::MainMenuScreenId);
}

}  // namespace tarn
