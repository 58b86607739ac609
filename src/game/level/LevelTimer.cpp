#include "game/level/LevelTimer.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/services/Time.h"
#include "game/level/CurrentGameState.h"
#include "game/level/MapInitializer.h"

namespace tarn {

void LevelTimer::OnCreate() {
    KelEventSystem::Instance().AddEventConsumer(EventId::GoToWinState,
                                                Event::Bind<&LevelTimer::OnWin>(this));
}

void LevelTimer::OnFrame() {
    if (!_won) {
        ++_frames;
        _seconds += Time::DeltaTime();
    }
}

void LevelTimer::OnWin(const Value&) {
    if (_won) {
        return;
    }
    _won = true;
    if (MapInitializer::LevelFileOverride() || _frames <= 0) {
        return;
    }
    const int level = CurrentGameState::CurrentLevelId();
    LevelRecords& records = LevelRecords::Shared();
    _recorded = true;
    _newBest = records.Record(level, _frames, static_cast<float>(_seconds / _frames));
    _recordNotSaved = _newBest && records.SaveFailed();
    _best = records.Best(level);
}

}  // namespace tarn
