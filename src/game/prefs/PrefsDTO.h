#pragma once

#include <cstdint>
#include <string>

namespace tarn {

// The stored settings of the player, shared by reference: the preferences manager of a
// screen owns the one record, and every component that asks `Prefs` reads and changes it in
// place.
struct PrefsDTO {
    PrefsDTO() = default;
    PrefsDTO(bool soundEnabled, bool rateMeClosed, std::int32_t lastCompletedLevel)
        : soundEnabled(soundEnabled),
          rateMeClosed(rateMeClosed),
          lastCompletedLevel(lastCompletedLevel) {}

    bool soundEnabled = true;
    // Rated, declined or feedback sent: the rate-me panel is not offered again.
    bool rateMeClosed = false;
    // The highest level open to play: one more than the highest level won, 31 after all.
    std::int32_t lastCompletedLevel = 1;

    // The settings panel's choices. The language is a code of the game's own ("ru", "ge");
    // empty follows the device. Volumes are 0 to 100 %, under the sound switch.
    std::string language;
    std::int32_t effectsVolume = 100;
    std::int32_t musicVolume = 100;
    bool fullscreen = false;

    // Whether the level is open to play.
    bool LevelCompleted(int levelId) const { return levelId <= lastCompletedLevel; }
};

}  // namespace tarn
