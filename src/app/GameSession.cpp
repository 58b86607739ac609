/*
 * Carries one play from its options to its result. The constructor settles the frame time and
 * seed, then builds the engine and what feeds or records its input; Start loads the first screen,
 * Frame ticks the engine until Finished says so, and Finish writes the recording and closes the
 * trace. The outcome is not asked of the screen: the bus trace hands events to Watch, which fills
 * _result while the engine ticks. Finish comes last, and the destructor calls it for an owner that
 * has not.
 */
#include "app/GameSession.h"

#include <cmath>

#include "app/GameSetup.h"
#include "core/jobs/JobExecutor.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DataFolder.h"
#include "engine/services/PrefsStore.h"
#include "engine/services/Random.h"
#include "engine/services/Time.h"
#include "game/GameVersion.h"
#include "game/level/LevelRecords.h"
#include "game/level/MapInitializer.h"
#include "game/map/CoinObject.h"
#include "game/prefs/PrefsManager.h"
#include "game/replay/ReplayInput.h"
#include "game/replay/ReplayRecorder.h"

namespace tarn {

const char* ToString(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Playing:
            return "playing";
        case RunOutcome::Won:
            return "won";
        case RunOutcome::Died:
            return "died";
    }
    return "playing";
}

std::string RunResult::Line() const {
    return std::string("result: ") + ToString(outcome) + " frame=" + std::to_string(frame) +
           " coins=" + std::to_string(coins) + (unsaved ? " unsaved" : "");
}

GameSession::GameSession(RunOptions options, bool headless) : _options(std::move(options)) {
    if (_options.replay) {
        _replay = Replay::Load(*_options.replay);
    }
    const Replay* replay = _replay ? &*_replay : nullptr;
    _frameTime = GameSetup::FrameTime(_options, replay);
    // SettleFrames divides by this value, so the bounds also keep the settling time between 2
    // frames (at 1 s) and 2000 (at 0.001 s).
    if (!RunLimits::FrameTimeFits(_frameTime)) {
        throw UsageError("a frame time of " + std::to_string(_frameTime) +
                         " s is outside 0.001 to 1 s");
    }
    if (replay != nullptr && _options.fixedDt && *_options.fixedDt != replay->frameTime) {
        Log::Warning("The replay was recorded at " + std::to_string(replay->frameTime) +
                     " s a frame and is played at " + std::to_string(*_options.fixedDt) +
                     " s; it may not play the same");
    }
    // A window's run is seeded afresh each time; a headless run is the same every time.
    _seed = GameSetup::Seed(_options, replay, headless ? 0 : Random::NextBits());
    // Filling _replay here is also what gets a run without a replay file its ReplayInput further
    // down.
    if (_options.control) {
        // A controlled run is a replay written as it plays: each command adds its steps.
        _replay.emplace();
        _replay->frameTime = _frameTime;
        _replay->seed = _seed;
    }
    // Opened before the process-wide state below is reset. A throw from the constructor skips the
    // destructor, so Finish does not run for it.
    if (_options.trace && !_trace.WriteTo(*_options.trace)) {
        throw UsageError("--trace: " + _trace.WriteError());
    }
    _trace.Watch([this](const Guid& id, const Value& value) { Watch(id, value); });

    // The reset has to come before the options are applied, or it could undo what they set.
    GameSetup::ResetProcessState();
    GameSetup::ApplyOptions(_options);
    GameSetup::RegisterComponents(_registry);
    _engine = std::make_shared<Engine>(_registry);
    _trace.SetClock(&_engine->GetTime());
    GameSetup::UseRunClock(_options, _engine);
    // The stored sound switch holds from the first frame, whatever screen comes first.
    PrefsManager::ApplyStoredSound(AudioListener::Of(_engine->GetScene()));
    Random::Seed(_seed);
    if (_options.shuffle) {
        _engine->SetShuffle(true, *_options.shuffle);
    }
    _presentation = std::make_unique<Presentation>(*_engine);
    if (_replay) {
        _replayInput = std::make_unique<ReplayInput>(*_engine, *_replay);
    }
    if (_options.record) {
        _recorder = std::make_unique<ReplayRecorder>(*_engine, _presentation->GetEventSystem(),
                                                     _frameTime, _seed);
    }
}

GameSession::~GameSession() {
    Finish();
}

bool GameSession::Start() {
    Log::Message(std::string("Tarnhollow ") + GameVersion());
    // The backend is looked up here and not in the constructor, so one installed between the two
    // is used.
    _engine->SetInputSource(_replayInput ? static_cast<IInputSource*>(_replayInput.get())
                                         : &Backend::Input());
    Log::Message("Game data: " + Resources::DescribeAssetRoot());
    const std::string screen = GameSetup::FirstScreen(_options);
    if (!_engine->LoadScreenNow(screen)) {
        _error = "the screen \"" + screen + "\" cannot be loaded";
        return false;
    }
    // A level that cannot be read leaves the screen running on an empty map, for the player
    // to see why; a run that was asked to play it has nothing to play.
    for (GameObject* root : _engine->GetScene().GetRootObjects()) {
        if (auto* initializer = root->GetComponentInChildren<MapInitializer>(true)) {
            if (!initializer->Loaded()) {
                _error = initializer->LoadError();
                return false;
            }
        }
    }
    return true;
}

// Needs a session that Finish has not ended, since the engine is used again and _finished is not
// cleared. The trace keeps its earlier lines; a caller that wants one play's lines notes the count
// first. Seeding with the same _seed gives each play the same random numbers.
bool GameSession::Restart() {
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
    JobExecutor::Instance().Clear();
    _engine->GetTime().Reset();
    Random::Seed(_seed);
    _result = RunResult();
    _outcomeFrame.reset();
    _framesRun = 0;
    _error.clear();
    return Start();
}

void GameSession::Frame() {
    Frame(_frameTime);
}

void GameSession::Frame(float deltaTime) {
    _engine->Tick(deltaTime);
    ++_framesRun;
    // An outcome seen during the Tick above has already stored its own frame, which later frames
    // must not overwrite.
    if (!_outcomeFrame) {
        _result.frame = _framesRun;
    }
}

void GameSession::Watch(const Guid& eventId, const Value& value) {
    // The player's own rule: the first of a win and a death decides the level.
    if (eventId == EventId::GoToWinState || eventId == EventId::PlayerDie) {
        if (!_outcomeFrame) {
            _result.outcome = eventId == EventId::GoToWinState ? RunOutcome::Won : RunOutcome::Died;
            // Finished compares this frame with _framesRun, so the engine's clock and that counter
            // must start together; Restart resets both.
            _result.frame = _engine->GetTime().FrameCount();
            _outcomeFrame = _result.frame;
        }
    } else if (eventId == EventId::DestroyMapObject) {
        // Other destroyed map objects arrive under the same event and are not counted. Coins still
        // count after the outcome, while the run settles.
        if (AsKind<CoinObject>(value.TryAs<IMapObject*>()) != nullptr) {
            ++_result.coins;
        }
    }
}

std::int64_t GameSession::SettleFrames(float frameTime) {
    // Rounded up so that the wait is not cut short: at 0.3 s a frame, 2 / 0.3 is 6.67, which gives
    // 7 frames.
    return static_cast<std::int64_t>(std::ceil(SettleSeconds / frameTime));
}

std::int64_t GameSession::SettleFrames() const {
    return SettleFrames(_frameTime);
}

std::int64_t GameSession::RunLength(const RunOptions& options, const Replay* replay,
                                    float frameTime) {
    // An explicit frame count is taken as it is, with no settling time added. Without one, a
    // replay whose last step is at frame 500, played at 0.25 s a frame, lasts 500 + 8 = 508
    // frames.
    if (options.frames) {
        return *options.frames;
    }
    return (replay != nullptr ? replay->LastFrame() : 0) + SettleFrames(frameTime);
}

bool GameSession::Finished() const {
    if (_engine->IsQuitRequested()) {
        return true;
    }
    // An outcome can only shorten the run. At 0.25 s a frame, a win in frame 100 ends it at 108
    // even if 1000 frames were asked for, but a limit of 105 still ends it at 105.
    if (_outcomeFrame && _framesRun >= *_outcomeFrame + SettleFrames()) {
        return true;
    }
    return _framesRun >= RunLength(_options, _replay ? &*_replay : nullptr, _frameTime);
}

bool GameSession::Finish() {
    if (_finished) {
        return _error.empty();
    }
    _finished = true;
    bool ok = true;
    if (_recorder) {
        // A failed save is kept as an error instead of thrown, so that the engine is still shut
        // down and the trace closed.
        try {
            _recorder->Recorded().Save(*_options.record);
        } catch (const std::exception& e) {
            _error = std::string("--record: ") + e.what();
            ok = false;
        }
        // The recorder was built on the engine and the event system, so it goes before the engine
        // shuts down.
        _recorder.reset();
    }
    _engine->Shutdown();
    // The screen's end wrote the settings one last time.
    if (_result.outcome == RunOutcome::Won &&
        (CurrentPrefsStore().LastFlushFailed() || LevelRecords::Shared().SaveFailed())) {
        // This leaves `ok` alone: an unsaved win shows in the result line, not in the return
        // value, so Result() has to be read after Finish.
        _result.unsaved = true;
        Log::Error("The win could not be saved in " + DataFolder().string());
    }
    // The trace's last lines (the scene's end) are in once the engine is down.
    if (!_trace.Close()) {
        // Added to a recording error rather than replacing it, with "; " between the two, so both
        // reach the caller.
        _error += (_error.empty() ? "" : "; ") + std::string("--trace: ") + _trace.WriteError();
        ok = false;
    }
    return ok;
}

}  // namespace tarn
