#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace tarn {

// Input for headless runs: events queued for given frame numbers of an engine's clock
// (Time::FrameCount()).
class ScriptedInput : public IInputSource {
  public:
    explicit ScriptedInput(const Time& clock) : _clock(clock) {}
    void Queue(std::int64_t frame, InputEvent event) { _events[frame].push_back(event); }
    void Poll(std::vector<InputEvent>& out) override;
    bool Empty() const { return _events.empty(); }

  private:
    const Time& _clock;
    std::map<std::int64_t, std::vector<InputEvent>> _events;
};

struct HeadlessOptions {
    float frameTime = 1.0f / 60.0f;        // seconds per frame, the same every frame
    std::optional<std::uint64_t> seed;     // seeds Random when given
    std::optional<std::uint64_t> shuffle;  // shuffled callback order from this seed
};

// Runs screens with no window: a fixed frame time, scripted input, nothing drawn unless a
// drawer is set on the engine.
//
//   HeadlessRunner runner(registry);
//   runner.Start("MainMenu");
//   runner.RunFrames(120);
//   runner.Stop();  // the screen ends properly: OnDisable, OnDestroy
class HeadlessRunner {
  public:
    explicit HeadlessRunner(const ComponentRegistry& registry, HeadlessOptions options = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Engine& GetEngine() { return *_engine; }
    ScriptedInput& GetInput() { return _input; }
    const HeadlessOptions& Options() const { return _options; }

    // Loads the first screen; false when it cannot be read.
    bool Start(const std::string& screen);
    // Runs up to `frames` frames, fewer when the application quits; returns how many ran.
    int RunFrames(int frames);
    // Ends the run: every object ends properly. Safe to call twice.
    void Stop();
    // Start, RunFrames and Stop; the number of frames run, or -1 when the screen is missing.
    int Run(const std::string& screen, int frames);

  private:
    HeadlessOptions _options;
    std::unique_ptr<Engine> _engine;
    ScriptedInput _input;
};

}  // namespace tarn
