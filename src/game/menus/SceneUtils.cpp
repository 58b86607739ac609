#include "game/menus/SceneUtils.h"

#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/ads/GoogleInterstitialAd.h"
#include "game/editor/LevelEditor.h"
#include "game/level/PlayerLevelRun.h"
#include "game/settings/GameSettings.h"

namespace tarn {

const std::string& SceneUtils::AppUrl() {
    return GameSettings::Current().AppUrl;
}

std::string SceneUtils::FeedbackMailLink() {
    return "mailto:" + GameSettings::Current().FeedbackEmail +
           "?subject=Review&body=I don't like " + std::string(AppName) + ". Feedback";
}

void SceneUtils::LoadScreen(Engine& engine, std::string_view screenId) {
    // A level tried out from the level editor goes back to the editor, whichever way its run
    // ends (back key, pause menu, win or lose panel).
    if (LevelEditor::IsPlaytesting()) {
        LevelEditor::ReturnFromPlay(engine);
        return;
    }
    // A level of "My levels" goes back to that list, whichever way its run ends; only a
    // restart plays it again.
    if (PlayerLevelRun::Current() && screenId != PlaySceneId) {
        PlayerLevelRun::End();
        screenId = ChooseLevelSceeneId;
    }
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
    engine.LoadScreen(std::string(screenId));
    if (screenId == PlaySceneId) {
        if (GoogleInterstitialAd* ad = GoogleInterstitialAd::Instance()) {
            ad->ShowBanner();
        }
    }
}

void SceneUtils::LoadScreen(const Component& from, std::string_view screenId) {
    Engine* engine = from.GetScene() != nullptr ? from.GetScene()->GetEngine() : nullptr;
    if (engine == nullptr) {
        Log::Error("No engine to load the screen " + std::string(screenId));
        return;
    }
    LoadScreen(*engine, screenId);
}

ShareRequest SceneUtils::BuildShareRequest() {
    return {std::string(AppName), AppUrl(), "text/plain"};
}

void SceneUtils::OpenSharerItApp() {
    const ShareRequest request = BuildShareRequest();
    if (Backend::Platform().Share(request.subject, request.text)) {
        return;
    }
    Backend::Platform().SetClipboardText(request.text);
    Log::Message("Share: " + request.subject + " link copied to the clipboard");
}

bool SceneUtils::ShowRateItWindow() {
    if (!Backend::Platform().OpenLink(AppUrl())) {
        Log::Warning("Could not open the store page " + AppUrl());
        return false;
    }
    return true;
}

}  // namespace tarn
