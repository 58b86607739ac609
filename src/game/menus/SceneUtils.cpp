#include "game/menus/SceneUtils.h"

#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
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

void SceneUtils::LoadScreen(std::string_view screenId) {
    // A level tried out from the level editor goes back to the editor, whichever way its run
    // ends (back key, pause menu, win or lose panel).
    if (LevelEditor::IsPlaytesting()) {
        if (Engine* engine = Engine::Current()) {
            LevelEditor::ReturnFromPlay(*engine);
            return;
        }
    }
    // A level of "My levels" goes back to that list, whichever way its run ends; only a
    // restart plays it again.
    if (PlayerLevelRun::Current() && screenId != PlaySceneId) {
        PlayerLevelRun::End();
        screenId = ChooseLevelSceeneId;
    }
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
    if (Engine* engine = Engine::Current()) {
        engine->LoadScreen(std::string(screenId));
    } else {
        Log::Error("No engine to load the screen " + std::string(screenId));
    }
    if (screenId == PlaySceneId) {
        if (GoogleInterstitialAd* ad = GoogleInterstitialAd::Instance()) {
            ad->ShowBanner();
        }
    }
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
