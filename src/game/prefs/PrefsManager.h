#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

class AudioListener;

// Holds the screen's copy of the player's settings. It loads the record from the preference
// store when it is created, answers `Prefs` with that one record, raises the progress when a
// level is won and writes the record back when the screen ends.
//
// Order on a win: the win panel must see the progress as it was before the win, so that the
// first win of the next-to-last level still offers the last one. Panels register their
// `GoToWinState` consumers when they are created; the manager registers its own on its first
// frame, which comes after every creation of the screen, so it always runs after the panels.
//
// A raised progress is written and flushed at once, so a crash right after a win loses
// nothing; the rest of the record is written when the screen ends.
class PrefsManager : public Component {
  public:
    static constexpr std::string_view SoundState = "sound_state";
    static constexpr std::string_view RateMe = "rate_me";
    static constexpr std::string_view LastCompletedLevel = "last_completed_level";
    // The settings panel's keys, written once the player has changed them (a store from
    // before them reads with their defaults).
    static constexpr std::string_view Language = "language";
    static constexpr std::string_view EffectsVolume = "effects_volume";
    static constexpr std::string_view MusicVolume = "music_volume";
    static constexpr std::string_view Fullscreen = "fullscreen";

    // The record loaded from the store (what askers of `Prefs` get).
    PrefsDTO& Dto() { return _dto; }

    // Sets an engine's volumes from the stored sound switch and volumes: the program does it
    // for its engine at start-up, and every manager does when it is created, so the switch
    // holds whatever screen comes first.
    static void ApplyStoredSound(AudioListener& listener);
    // The stored language choice, at program start.
    static void ApplyStoredLanguage();
    static void ApplySound(bool soundEnabled, AudioListener& listener);
    // Puts the record's sound switch, volumes and language into effect at once.
    static void Apply(const PrefsDTO& dto, AudioListener& listener);
    // The stored settings (as a new manager would load them).
    static PrefsDTO LoadStored();
    // The fullscreen key (F11, Alt+Return): switches the window and keeps the choice as the
    // settings panel's switch does, in the record of the scene's running manager when it has
    // one and straight in the store otherwise.
    static void ToggleFullscreen(Scene& scene);
    // Every frame of a window: the fullscreen key, when it went down in the scene's frame.
    static void HandleFullscreenKey(Scene& scene);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    PrefsDTO* PrefsAnswer();
    void OnWin();
    void IncrementCompletedLevelIfNeeded();
    void SaveState();

    PrefsDTO _dto;
};

}  // namespace tarn
