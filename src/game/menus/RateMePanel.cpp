#include "game/menus/RateMePanel.h"

#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Random.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

namespace {

// The component that hides a panel as soon as its screen is created.
constexpr const char* kHideOnLoad = "HideOnLoad";

}  // namespace

void RateMePanel::OnCreate() {
    _self = std::make_shared<RateMePanel*>(this);
    std::weak_ptr<RateMePanel*> self = _self;
    KelQuestionSystem::Instance().WaitQuestion(
        QuestionId::Prefs, QuestionWait::FromCallable([self] {
            if (std::shared_ptr<RateMePanel*> panel = self.lock()) {
                (*panel)->OnPrefsReady();
            }
        }));
}

void RateMePanel::OnDestroy() {
    _self.reset();
}

void RateMePanel::OnPrefsReady() {
    _prefsDto = menus::AskPrefs();
    if (_prefsDto == nullptr || _prefsDto->lastCompletedLevel <= MinLevel) {
        return;
    }
    if (_prefsDto->rateMeClosed) {
        return;
    }
    if (Random::Range(0, 4) != 0) {
        return;
    }
    // Hide-on-load would otherwise hide the panel again if it is created after this runs.
    for (Component* component : GetGameObject()->GetAllComponents()) {
        if (component->GetTypeName() == kHideOnLoad) {
            component->SetEnabled(false);
        }
    }
    GetGameObject()->SetActive(true);
}

// The panel is closed for good only once the store page or the mail really opened: a player
// whose desktop could not open it has neither rated nor written, and is asked again later.
void RateMePanel::OnRateItClick() {
    if (SceneUtils::ShowRateItWindow() && _prefsDto != nullptr) {
        _prefsDto->rateMeClosed = true;
    }
    Hide();
}

void RateMePanel::SendFeedback() {
    const std::string link = SceneUtils::FeedbackMailLink();
    const bool opened = Backend::Platform().OpenLink(link);
    if (!opened) {
        Log::Warning("Could not open the feedback mail " + link);
    }
    if (opened && _prefsDto != nullptr) {
        _prefsDto->rateMeClosed = true;
    }
    Hide();
}

void RateMePanel::CancelClick() {
    if (_prefsDto != nullptr) {
        _prefsDto->rateMeClosed = true;
    }
    Hide();
}

void RateMePanel::LaterClick() {
    Hide();
}

void RateMePanel::Hide() {
    GetGameObject()->SetActive(false);
}

}  // namespace tarn
