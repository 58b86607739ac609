#include "game/menus/LoosePanel.h"

#include <memory>

#include "core/jobs/JobExecutor.h"
#include "core/jobs/StartMethodJob.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

namespace {

constexpr float kShowDelay = 1.0f;  // seconds between the death and the panel

}  // namespace

void LoosePanel::OnCreate() {
    KelEventSystem::Instance().AddEventConsumer<&LoosePanel::OnDie>(EventId::PlayerDie, this);
}

void LoosePanel::OnDie() {
    JobExecutor::Instance().AddJobToExecute(
        std::make_shared<StartMethodJob>(RunMethod::Bind<&LoosePanel::Show>(this), kShowDelay));
}

void LoosePanel::Show() {
    GetGameObject()->SetActive(true);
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
