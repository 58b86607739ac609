/*
 * Holds the chosen level's number, path and name in one State shared by the whole program;
 * SetCurrentLevelId changes the three together.
 */
#include "game/level/CurrentGameState.h"

#include "game/level/LevelIdToPath.h"

namespace tarn {

CurrentGameState::State& CurrentGameState::Current() {
    // Built on first use, so the defaults are there for whichever caller comes first.
    static State state;
    return state;
}

int CurrentGameState::CurrentLevelId() {
    return Current()._currentLevelId;
}

void CurrentGameState::SetCurrentLevelId(int value) {
    const LevelDTO& level = LevelIdToPath::Get(value);  // throws before anything changes
    State& s = Current();
    s.CurrentLevelPath = level.path;
    s.CurrentLevelName = level.levelName;
    s._currentLevelId = value;
}

const std::string& CurrentGameState::CurrentLevelPath() {
    return Current().CurrentLevelPath;
}

const std::string& CurrentGameState::CurrentLevelName() {
    return Current().CurrentLevelName;
}

void CurrentGameState::Reset() {
    // Assigns into the same object, so references handed out earlier stay valid.
    Current() = State();
}

}  // namespace tarn
