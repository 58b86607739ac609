#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/replay/BusTrace.h"
#include "game/replay/Replay.h"
#include "game/replay/RunOptions.h"

namespace tarn {

class ReplayInput;
class ReplayRecorder;

enum class RunOutcome { Playing, Won, Died };

const char* ToString(RunOutcome outcome);

// How a run of a level went: the outcome, the frame it came in (or the last frame run while
// still playing) and the coins picked up.
struct RunResult {
    RunOutcome outcome = RunOutcome::Playing;
    std::int64_t frame = 0;
    int coins = 0;
    // What the run should have kept (the progress, a best time) could not be written.
    bool unsaved = false;

    // "result: won frame=412 coins=3", and " unsaved" after it when that is so
    std::string Line() const;
};

// One run of the game as the command line describes it: the component registry, the engine
// with drawing, UI and sound hooked in, the bus trace, and the replay that drives the
// on-screen controls or the recorder that writes them down. The program's headless loop and
// the window both drive a session frame by frame, so a replay plays the same either way.
//
//   GameSession session(options, /*headless=*/true);  // may throw UsageError, ReplayFormatError
//   if (!session.Start()) { ... session.Error() ... }
//   while (!session.Finished()) session.Frame();
//   session.Finish();
//   std::puts(session.Result().Line().c_str());
class GameSession {
  public:
    // Settings the options name are applied at once (data folder, assets, level, seed).
    // An unreadable replay, or a trace file that cannot be written, is unusable input and
    // raises ReplayFormatError or UsageError.
    GameSession(RunOptions options, bool headless);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const RunOptions& Options() const { return _options; }
    Engine& GetEngine() { return *_engine; }
    Presentation& GetPresentation() { return *_presentation; }
    BusTrace& Trace() { return _trace; }
    float FrameTime() const { return _frameTime; }
    std::uint64_t Seed() const { return _seed; }
    const std::optional<Replay>& GetReplay() const { return _replay; }
    // The replay's input source, which a controlled run adds its steps to; null without a
    // replay.
    ReplayInput* GetReplayInput() { return _replayInput.get(); }

    // Loads the first screen, with input from the replay if there is one, else from the
    // backend installed now. False when the run cannot be played (the screen is missing, the
    // level cannot be read); Error() says why.
    bool Start();
    const std::string& Error() const { return _error; }
    // Plays the run again from its first frame on a freshly built first screen (the level
    // file is read again), keeping what is loaded: the registry, templates and texts. For
    // programs that play many levels in one process (the played-level fuzzer). Not for a
    // run with a replay or a recording. False, with Error(), as for Start.
    bool Restart();

    // One frame of FrameTime() seconds, or of `deltaTime` (a window's real frame time).
    void Frame();
    void Frame(float deltaTime);
    std::int64_t FramesRun() const { return _framesRun; }

    // Whether a headless run is over: the application quit, the outcome has had time to
    // settle (the panels appear a second after it), --frames frames have run, or, without
    // --frames, the replay's last step (frame 0 without a replay) lies SettleSeconds behind.
    bool Finished() const;
    static constexpr float SettleSeconds = 2.0f;
    // The frames of SettleSeconds, and the frames a run without an outcome lasts.
    static std::int64_t SettleFrames(float frameTime);
    static std::int64_t RunLength(const RunOptions& options, const Replay* replay, float frameTime);

    RunResult Result() const { return _result; }

    // Ends the run: the recording is written (false, with Error(), when it cannot be) and every
    // object ends. Safe to call twice.
    bool Finish();

  private:
    void Watch(const Guid& eventId, const Value& value);
    std::int64_t SettleFrames() const;

    RunOptions _options;
    std::optional<Replay> _replay;
    float _frameTime = 0;
    std::uint64_t _seed = 0;
    ComponentRegistry _registry;
    BusTrace _trace;
    std::shared_ptr<Engine> _engine;  // shared with the run's wall clock (see UseRunClock)
    std::unique_ptr<Presentation> _presentation;
    std::unique_ptr<ReplayInput> _replayInput;
    std::unique_ptr<ReplayRecorder> _recorder;
    RunResult _result;
    std::optional<std::int64_t> _outcomeFrame;
    std::int64_t _framesRun = 0;
    std::string _error;
    bool _finished = false;
};

}  // namespace tarn
