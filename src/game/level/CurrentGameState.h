#pragma once

#include <string>

namespace tarn {

// The level the next play scene loads. Set by the menus and panels, read by the map
// initializer, the level name label and the preferences manager. Not persisted: every run of
// the program starts on level 22.
class CurrentGameState {
  public:
    static int CurrentLevelId();
    // Takes path and name from the catalogue. A number outside the catalogue raises
    // std::out_of_range and changes nothing, so the scene load that would follow never happens.
    static void SetCurrentLevelId(int value);

    static const std::string& CurrentLevelPath();
    static const std::string& CurrentLevelName();

    // Back to the state the program starts with (a fresh run; used by tests).
    static void Reset();

  private:
    struct State {
        int _currentLevelId = 22;
        std::string CurrentLevelPath = "Map/map22";
        std::string CurrentLevelName = "Level 22";
    };
    static State& Current();
};

}  // namespace tarn
