#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/RegisterGameComponents.h"
#include "core/i18n/KelI18N.h"
#include "core/jobs/JobExecutor.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/NullBackend.h"
#include "engine/resources/ObjectTree.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/PrefsStore.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/level/CurrentGameState.h"
#include "game/prefs/PrefsManager.h"
#include "game/settings/GameSettings.h"
#include "game/texts/GameTexts.h"

namespace tarn::test {

// The game's state that lives across screens, as at program start.
inline void ResetGameProcess() {
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
    JobExecutor::Instance().Clear();
    CurrentGameState::Reset();
    KelI18N::Reset();
    KelI18N::SetBuiltInTexts(GameTexts::English());
    DeviceLanguage::SetOverride("en_GB.UTF-8");
}

// The game's screens from the shipped assets on a headless 1280 x 800 backend, with drawing,
// the UI and sound hooked in, preferences in memory and adverts off unless a test turns them
// on. Input goes through the backend as a person's touches would.
class MenuFixture : public ::testing::Test {
  protected:
    // A power of two, so that sixteen frames make exactly one second.
    static constexpr float kFrame = 1.0f / 16.0f;

    MenuFixture() {
        Resources::SetAssetRootOverride(TARN_ASSET_DIR);
        ResetGameProcess();
        Random::Seed(1);
        GameSettings settings;
        settings.AppUrl = "https://store.example/tarnhollow";
        settings.FeedbackEmail = "feedback@example.org";
        settings.AdUnitId = "unit-1";
        settings.AdsEnabled = false;
        GameSettings::Set(settings);
        RegisterGameComponents(registry);
        engine->SetInputSource(&backend.input);
    }
    ~MenuFixture() override {
        presentation.reset();
        engine.reset();
        ResetGameProcess();
        DeviceLanguage::SetOverride("");
        GameSettings::Reload();
        Resources::SetAssetRootOverride({});
    }

    // A new engine on a fresh process state, as when the program starts again; the old one
    // ends first, so what its screen saves on the way out is saved.
    void Restart() {
        presentation.reset();
        engine.reset();
        ResetGameProcess();
        engine = std::make_unique<Engine>(registry);
        presentation = std::make_unique<Presentation>(*engine);
        engine->SetInputSource(&backend.input);
    }

    // An empty store, as on a fresh install.
    void FreshStore() {
        store = std::make_shared<MemoryPrefsStore>();
        SetCurrentPrefsStore(store);
    }
    // The running engine's ear.
    AudioListener& Listener() { return AudioListener::Of(engine->GetScene()); }
    // The record the running screen's preferences manager hands out.
    PrefsDTO& Prefs() { return *KelQuestionSystem::Instance().Question(QuestionId::Prefs); }

    // The store as the program left it last time.
    void Store(std::string_view key, std::int32_t value) { store->SetInt(key, value); }
    void Store(std::string_view key, std::string_view value) { store->SetString(key, value); }
    void StoreProgress(int lastCompletedLevel) {
        Store(PrefsManager::LastCompletedLevel, lastCompletedLevel);
    }

    // Builds a screen from its objects ({"objects": [...]}) as a screen load does and runs its
    // first frame.
    void Build(const nlohmann::json& objects) {
        LogCapture log;
        ObjectTreeBuilder builder(engine->GetScene(), registry);
        std::vector<GameObject*> roots =
            builder.BuildScreen(nlohmann::json{{"objects", objects}}, "test screen");
        engine->GetScene().CreateLoaded(roots);
        Frame();
        for (const LogCapture::Line& line : log.Lines()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
    }

    // Loads a screen now and runs its first frame.
    void Open(const std::string& screen) {
        ASSERT_TRUE(engine->LoadScreenNow(screen)) << screen;
        Frame();
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Tick(kFrame);
        }
    }
    // Runs whole frames until more than `seconds` of game time have passed.
    void RunFor(float seconds) { Frame(static_cast<int>(seconds / kFrame) + 1); }

    GameObject* Find(const std::string& path) const { return engine->GetScene().Find(path); }
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* object = Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) const {
        GameObject* object = Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }

    // A finger taps the middle of the object on the screen; the frame runs.
    void Tap(const std::string& path) {
        GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* rect = object->GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        VerticalLayoutGroup::RebuildAll(
            engine->GetScene());  // where the screen shows it, as a hit test sees it
        const Vector2 at = rect->GetScreenRect().Center();
        backend.input.PushPointerDown(1, at);
        backend.input.PushPointerUp(1, at);
        Frame();
    }
    void PressBack() {
        backend.input.PushKeyPress(KeyCode::Escape);
        Frame();
    }
    // The screen after the switches asked for so far have taken effect.
    std::string ScreenAfterFrame() {
        Frame();
        return engine->CurrentScreenName();
    }

    LogCapture log;  // keeps the run's log lines for the tests and off the console
    std::shared_ptr<MemoryPrefsStore> store = std::make_shared<MemoryPrefsStore>();
    ScopedPrefsStore scopedStore{store};
    NullBackend backend{1280, 800};
    ComponentRegistry registry;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(registry);
    std::unique_ptr<Presentation> presentation = std::make_unique<Presentation>(*engine);
};

}  // namespace tarn::test
