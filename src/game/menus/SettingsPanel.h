#pragma once

#include <cstdint>

#include "game/menus/MenuPanel.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {

class Text;

// The settings panel of the main menu and the pause panel: the language (the six, each named
// in its own language), the effects and music volumes (0 to 100 % in steps of 10, under the
// sound switch) and fullscreen. Every change takes effect at once and lands in the player's
// record, which the screen's preferences manager writes when the screen ends. Escape
// closes it.
class SettingsPanel : public MenuPanel {
  public:
    static constexpr int VolumeStep = 10;

    Text* LanguageText = nullptr;
    Text* EffectsText = nullptr;
    Text* MusicText = nullptr;
    Text* FullscreenText = nullptr;

    void NextLanguage();
    void PreviousLanguage();
    void EffectsUp();
    void EffectsDown();
    void MusicUp();
    void MusicDown();
    void ToggleFullscreen();

  protected:
    void OnEnable() override;
    void OnFrame() override;

  private:
    void StepLanguage(int by);
    void StepVolume(std::int32_t PrefsDTO::*volume, int by);
    // Puts the record into effect and shows it.
    void Changed(PrefsDTO& prefs);
    void Show();

    int _shownLanguage = -1;
};

}  // namespace tarn
