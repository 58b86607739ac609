#include "game/menus/WinLevelPanel.h"

#include <memory>

#include "core/jobs/JobExecutor.h"
#include "core/jobs/StartMethodJob.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundId.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelIdToPath.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

namespace {

constexpr float kShowDelay = 1.0f;  // seconds between the win and the panel

}  // namespace

void WinLevelPanel::OnCreate() {
    // Registered at creation: before the preferences manager's consumer, which comes on its
    // first frame, so the progress read below is the one from before this win.
    KelEventSystem::Instance().AddEventConsumer(EventId::GoToWinState,
                                                Event::Bind<&WinLevelPanel::OnWin>(this));
}

void WinLevelPanel::OnWin(const Value&) {
    KelEventSystem::Instance().SendEvent(EventId::StopSound, Value(SoundId::PlayerMove));
    JobExecutor::Instance().AddJobToExecute(
        std::make_shared<StartMethodJob>(RunMethod::Bind<&WinLevelPanel::Show>(this), kShowDelay));
    PrefsDTO* prefs = menus::AskPrefs();
    const bool completed = prefs != nullptr && prefs->lastCompletedLevel >= LevelIdToPath::MaxLevel;
    if (NextLevelButton != nullptr) {
        NextLevelButton->GetGameObject()->SetActive(!completed);
    }
    if (GameCompletedText != nullptr) {
        GameCompletedText->GetGameObject()->SetActive(completed);
    }
}

void WinLevelPanel::Show() {
    GetGameObject()->SetActive(true);
}

void WinLevelPanel::NextLevel() {
    CurrentGameState::SetCurrentLevelId(CurrentGameState::CurrentLevelId() + 1);
    menus::PlayClickSound();
    SceneUtils::LoadScreen(SceneUtils::PlaySceneId);
}

}  // namespace tarn
