#include "game/menus/EndOfLevelPanel.h"

#include <memory>

#include "core/jobs/JobExecutor.h"
#include "core/jobs/StartMethodJob.h"
#include "engine/scene/GameObject.h"

namespace tarn {

namespace {

constexpr float kShowDelay = 1.0f;  // seconds between the level's end and the panel

}  // namespace

void EndOfLevelPanel::ShowLater() {
    JobExecutor::Instance().AddJobToExecute(std::make_shared<StartMethodJob>(
        RunMethod::Bind<&EndOfLevelPanel::Show>(this), kShowDelay));
}

void EndOfLevelPanel::Show() {
    GetGameObject()->SetActive(true);
}

}  // namespace tarn
