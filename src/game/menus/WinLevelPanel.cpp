#include "game/menus/WinLevelPanel.h"

#include <algorithm>
#include <memory>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundId.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelIdToPath.h"
#include "game/level/MapInitializer.h"
#include "game/level/PlayerLevelRun.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

void WinLevelPanel::OnCreate() {
    // Registered at creation: before the preferences manager's consumer, which comes on its
    // first frame.
    KelEventSystem::Instance().AddEventConsumer<&WinLevelPanel::OnWin>(EventId::GoToWinState, this);
}

void WinLevelPanel::OnWin() {
    KelEventSystem::Instance().SendEvent(EventId::StopSound, SoundId::PlayerMove);
    ShowLater();
    // The panel runs before the preferences manager has raised the progress for this win, so
    // it works out the progress this win leaves: the game is completed once that passes the
    // last level. Winning the next-to-last level thus still offers the last one, also when it
    // is won a second time.
    PrefsDTO* prefs = menus::AskPrefs();
    const int progress = prefs != nullptr ? prefs->lastCompletedLevel : 0;
    const int afterWin = std::max(progress, CurrentGameState::CurrentLevelId() + 1);
    const bool completed = afterWin > LevelIdToPath::MaxLevel;
    // A level file from outside the catalogue has no next level, and finishing it completes
    // nothing: the panel offers only what else it holds (restart, the menu).
    // A level of "My levels" offers the way back to that list instead.
    const bool outside = OutsideCatalogue();
    const bool playerLevel = PlayerLevelRun::Current().has_value();
    if (NextLevelButton != nullptr) {
        NextLevelButton->GetGameObject()->SetActive((!completed && !outside) || playerLevel);
    }
    if (GameCompletedText != nullptr) {
        GameCompletedText->GetGameObject()->SetActive(completed && !outside);
    }
}

bool WinLevelPanel::OutsideCatalogue() {
    return MapInitializer::LevelFileOverride().has_value();
}

void WinLevelPanel::NextLevel() {
    if (PlayerLevelRun::Current()) {
        menus::PlayClickSound();
        SceneUtils::LoadScreen(*this, SceneUtils::ChooseLevelSceeneId);
        return;
    }
    if (OutsideCatalogue()) {
        return;
    }
    CurrentGameState::SetCurrentLevelId(CurrentGameState::CurrentLevelId() + 1);
    menus::PlayClickSound();
    SceneUtils::LoadScreen(*this, SceneUtils::PlaySceneId);
}

}  // namespace tarn
