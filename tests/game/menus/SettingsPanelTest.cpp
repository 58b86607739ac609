#include <gtest/gtest.h>

#include <string>

#include "core/messaging/EventId.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundId.h"
#include "game/level/MapInitializer.h"
#include "game/menus/MenuFixture.h"
#include "game/prefs/PrefsManager.h"
#include "game/support/GameSceneFixture.h"

namespace tarn {
namespace {

// The settings panel as a player works it: opened from the main menu, its buttons tapped.
class SettingsPanelTest : public test::MenuFixture {
  protected:
    // A failed assertion in here returns only from this helper, not from the calling test, which
    // goes on.
    void OpenSettings() {
        Open("MainMenu");
        Tap("Canvas/Menu/Settings");
        ASSERT_TRUE(Shown("Canvas/Settings"));
    }
    std::string TextOf(const std::string& path) { return Get<Text>(path)->GetText(); }
    // The volume the device plays a clip at now.
    float PlayedVolume(const std::string& clip) const {
        // Takes the first of channels 0 to 63 that holds the clip. A clip on no channel gives -1,
        // which can't be mistaken for the 0 of a silenced one.
        for (ChannelId c = 0; c < 64; ++c) {
            if (backend.audio.ChannelClip(c) == clip) {
                return backend.audio.ChannelVolume(c);
            }
        }
        return -1.0f;
    }
};

TEST_F(SettingsPanelTest, TheLanguageChangesAtOnceAndStaysForTheNextStart) {
    OpenSettings();
    EXPECT_EQ(TextOf("Canvas/Settings/Box/LanguageValue"), "English");
    EXPECT_EQ(TextOf("Canvas/Menu/Play/Label"), "Play");
    // Made after the panel is open, so that the count holds the language button's click and not
    // the taps that led here.
    test::EventRecorder events;
    Tap("Canvas/Settings/Box/LanguageMore");
    Frame();
    ASSERT_EQ(events.Count(EventId::PlaySound), 1);
    EXPECT_EQ(events.Payloads(EventId::PlaySound)[0].As<Guid>(), SoundId::ButtonClick);
    EXPECT_EQ(TextOf("Canvas/Settings/Box/LanguageValue"), "Русский");
    EXPECT_EQ(TextOf("Canvas/Menu/Play/Label"), "Играть") << "texts already shown follow";
    EXPECT_EQ(TextOf("Canvas/Settings/Box/Title"), "Настройки");
    Tap("Canvas/Settings/Box/LanguageMore");
    Frame();
    EXPECT_EQ(TextOf("Canvas/Settings/Box/LanguageValue"), "Deutsch");
    // From Deutsch, three steps back go through Русский and English and past the start of the list
    // to its last entry, Italiano.
    for (int i = 0; i < 3; ++i) {
        Tap("Canvas/Settings/Box/LanguageLess");
    }
    Frame();
    EXPECT_EQ(TextOf("Canvas/Settings/Box/LanguageValue"), "Italiano") << "the list wraps round";
    Tap("Canvas/Settings/Box/Back");
    EXPECT_FALSE(Shown("Canvas/Settings"));

    Restart();
    Open("MainMenu");
    EXPECT_EQ(TextOf("Canvas/Menu/Play/Label"), "Gioca");
    EXPECT_EQ(store->GetString(PrefsManager::Language), "it");
}

TEST_F(SettingsPanelTest, VolumesStepByTenWithinBoundsAndApplyToWhatPlays) {
    OpenSettings();
    for (int i = 0; i < 3; ++i) {
        Tap("Canvas/Settings/Box/MusicLess");
    }
    Tap("Canvas/Settings/Box/EffectsMore");  // already at the top
    Tap("Canvas/Settings/Box/EffectsLess");
    EXPECT_EQ(TextOf("Canvas/Settings/Box/MusicValue"), "70 %");
    EXPECT_EQ(TextOf("Canvas/Settings/Box/EffectsValue"), "90 %");
    EXPECT_FLOAT_EQ(Listener().GetKindVolume(ChannelKind::Music), 0.7f);
    EXPECT_FLOAT_EQ(Listener().GetKindVolume(ChannelKind::Effect), 0.9f);
    auto* music = Get<AudioSource>("Music");
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(PlayedVolume(music->clipPath), music->volume * 0.7f)
        << "the music that plays is turned down at once";
    for (int i = 0; i < 12; ++i) {
        Tap("Canvas/Settings/Box/EffectsLess");
    }
    EXPECT_EQ(TextOf("Canvas/Settings/Box/EffectsValue"), "0 %");

    // The sound switch stays the master: off, nothing is heard whatever the volumes.
    Tap("Canvas/Settings/Box/Back");
    Tap("Canvas/Sound");
    EXPECT_FLOAT_EQ(Listener().GetVolume(), 0.0f);
    Tap("Canvas/Sound");
    EXPECT_FLOAT_EQ(Listener().GetVolume(), 1.0f);
    Tap("Canvas/Menu/Settings");
    Tap("Canvas/Settings/Box/Fullscreen");
    EXPECT_EQ(TextOf("Canvas/Settings/Box/Fullscreen/State"), "On");

    Restart();
    Open("MainMenu");
    EXPECT_EQ(Prefs().musicVolume, 70);
    EXPECT_EQ(Prefs().effectsVolume, 0);
    EXPECT_TRUE(Prefs().fullscreen);
    EXPECT_FLOAT_EQ(Listener().GetKindVolume(ChannelKind::Music), 0.7f);
}

// F11 (or Alt+Return) and the settings panel's switch are one setting: each turns the window
// over, shows in the other and is kept, also on a screen without settings (the editor).
TEST_F(SettingsPanelTest, TheFullscreenKeyAndTheSettingsSwitchAreOneSetting) {
    auto pressFullscreenKey = [this] {
        backend.input.PushKeyPress(KeyCode::Fullscreen);
        Frame();
        PrefsManager::HandleFullscreenKey(engine->GetScene());
    };
    Open("MainMenu");
    pressFullscreenKey();
    EXPECT_TRUE(backend.platform.IsFullscreen());
    Tap("Canvas/Menu/Settings");
    Frame();
    EXPECT_EQ(TextOf("Canvas/Settings/Box/Fullscreen/State"), "On");
    Restart();
    Open("MainMenu");
    EXPECT_TRUE(Prefs().fullscreen) << "kept";

    Tap("Canvas/Menu/Settings");
    Tap("Canvas/Settings/Box/Fullscreen");
    EXPECT_FALSE(backend.platform.IsFullscreen());
    EXPECT_FALSE(Prefs().fullscreen);

    Open("LevelEditor");
    pressFullscreenKey();
    EXPECT_TRUE(backend.platform.IsFullscreen());
    EXPECT_TRUE(PrefsManager::LoadStored().fullscreen) << "kept without a settings record";
}

// A store written before the settings existed holds the three old keys only: it reads with
// the settings' defaults, and the old keys keep their names and forms when written again.
TEST_F(SettingsPanelTest, AStoreFromBeforeTheSettingsReadsAndKeepsItsForms) {
    // Given in the stored forms: the two switches as the words True and False, the progress as an
    // integer.
    Store(PrefsManager::SoundState, "False");
    Store(PrefsManager::RateMe, "True");
    StoreProgress(7);
    Open("MainMenu");
    EXPECT_FALSE(Prefs().soundEnabled);
    EXPECT_EQ(Prefs().lastCompletedLevel, 7);
    EXPECT_EQ(Prefs().language, "");
    EXPECT_EQ(Prefs().effectsVolume, 100);
    EXPECT_EQ(Prefs().musicVolume, 100);
    EXPECT_FALSE(Prefs().fullscreen);

    // Ends the run, so the checks below read the store as the next start would find it.
    Restart();
    EXPECT_EQ(store->GetString(PrefsManager::SoundState), "False");
    EXPECT_EQ(store->GetString(PrefsManager::RateMe), "True");
    EXPECT_EQ(store->GetInt(PrefsManager::LastCompletedLevel), 7);
    EXPECT_FALSE(store->HasKey(PrefsManager::Language)) << "nothing chosen, nothing written";
    EXPECT_FALSE(store->HasKey(PrefsManager::MusicVolume));
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

// The help panel: F1 or "?" opens and closes it on the main menu and in a level, its button
// too, and the back key closes only the help, not the pause panel under it.
TEST_F(SettingsPanelTest, HelpOpensWithF1AndItsButtonAndTheBackKeyClosesOnlyIt) {
    Open("MainMenu");
    // The key press is queued and takes effect in the next frame.
    backend.input.PushKeyPress(KeyCode::F1);
    Frame();
    EXPECT_TRUE(Shown("Canvas/Help"));
    PressBack();
    EXPECT_FALSE(Shown("Canvas/Help"));
    Tap("Canvas/HelpButton");
    EXPECT_TRUE(Shown("Canvas/Help"));
    EXPECT_EQ(TextOf("Canvas/Help/Box/Door/Text"), "Walk into the open door to win the level.");
    backend.input.PushKeyPress(KeyCode::Question);
    Frame();
    EXPECT_FALSE(Shown("Canvas/Help"));

    // The play screen loads this corridor fixture in place of a level from the catalogue. The
    // override is not tied to the scene, so the test clears it at its end.
    MapInitializer::SetLevelFileOverride(
        std::filesystem::path(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json"));
    Open("PlayScene");
    Frame(2);
    backend.input.PushKeyPress(KeyCode::P);
    Frame();
    ASSERT_TRUE(Shown("Canvas/PausePanel"));
    Tap("Canvas/PausePanel/Box/Help");
    EXPECT_TRUE(Shown("Canvas/Help"));
    PressBack();
    EXPECT_FALSE(Shown("Canvas/Help"));
    EXPECT_TRUE(Shown("Canvas/PausePanel")) << "one back key, one panel";
    // Settings opened from the pause panel follow the same rule as help: the back key closes them
    // and leaves the pause panel open.
    Tap("Canvas/PausePanel/Box/Settings");
    EXPECT_TRUE(Shown("Canvas/Settings"));
    PressBack();
    EXPECT_FALSE(Shown("Canvas/Settings"));
    EXPECT_TRUE(Shown("Canvas/PausePanel"));
    MapInitializer::SetLevelFileOverride(std::nullopt);
}

}  // namespace
}  // namespace tarn
