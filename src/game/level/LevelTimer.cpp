#include "game/level/LevelTimer.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/services/Time.h"
#include "game/level/CurrentGameState.h"
#include "game/level/MapInitializer.h"
#include "game/level/PlayerLevelRun.h"

namespace tarn {

void LevelTimer::OnCreate() {
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer<&LevelTimer::OnWin>(EventId::GoToWinState, this);
    events.AddEventConsumer<&LevelTimer::OnMovePlayer>(EventId::MovePlayer, this);
}

void LevelTimer::OnMovePlayer(Vector2 position) {
    if (_started) {
        return;
    }
    // The first position is where the level puts the player; the clock starts with the first
    // step away from it.
    if (!_startPosition) {
        _startPosition = position;
    } else if (position != *_startPosition) {
        _started = true;
    }
}

// Counted once the frame is over, when everything that moved in it has been heard, so the
// frame of the first step counts whichever component ran first.
void LevelTimer::OnEndOfFrame() {
    if (_started && !_won) {
        CountFrame();
    }
}

void LevelTimer::CountFrame() {
    ++_frames;
    _seconds += GetTime().DeltaTime();
}

void LevelTimer::OnWin() {
    if (_won) {
        return;
    }
    _won = true;
    CountFrame();  // the step into the door
    if (_frames <= 0) {
        return;
    }
    // A numbered level goes by its number, a level of "My levels" by its record key; a level
    // file played from elsewhere keeps no record.
    const auto& playerLevel = PlayerLevelRun::Current();
    if (!playerLevel && MapInitializer::LevelFileOverride()) {
        return;
    }
    LevelRecords& records = LevelRecords::Shared();
    const float dt = static_cast<float>(_seconds / _frames);
    _recorded = true;
    if (playerLevel) {
        _newBest = records.Record(playerLevel->recordKey, _frames, dt);
        _best = records.Best(playerLevel->recordKey);
    } else {
        const int level = CurrentGameState::CurrentLevelId();
        _newBest = records.Record(level, _frames, dt);
        _best = records.Best(level);
    }
    _recordNotSaved = _newBest && records.SaveFailed();
}

}  // namespace tarn
