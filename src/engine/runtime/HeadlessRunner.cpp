/*
 * Drives an engine by direct calls instead of a window loop. Scripted events wait in a map ordered
 * by frame number, the engine polls them as its input source, and each tick advances by the same
 * configured time.
 */
#include "engine/runtime/HeadlessRunner.h"

#include "engine/services/Random.h"
#include "engine/services/Time.h"

namespace tarn {

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    std::int64_t frame = _clock.FrameCount();
    // Events for frames already gone are delivered late rather than lost.
    while (!_events.empty() && _events.begin()->first <= frame) {
        // Lower frame numbers come first: at frame 5, leftovers of frame 3 precede frame 5's own
        // events, which keep their queued order.
        auto& list = _events.begin()->second;
        out.insert(out.end(), list.begin(), list.end());
        _events.erase(_events.begin());
    }
}

HeadlessRunner::HeadlessRunner(const ComponentRegistry& registry, HeadlessOptions options)
    : _options(options), _engine(std::make_unique<Engine>(registry)), _input(_engine->GetTime()) {
    if (_options.seed) {
        Random::Seed(*_options.seed);
    }
    if (_options.shuffle) {
        _engine->SetShuffle(true, *_options.shuffle);
    }
    _engine->SetInputSource(&_input);
}

HeadlessRunner::~HeadlessRunner() {
    // Must happen in the body: _input is declared after _engine and so destroyed before it, while
    // the engine was given its address.
    Stop();
}

bool HeadlessRunner::Start(const std::string& screen) {
    return _engine->LoadScreenNow(screen);
}

int HeadlessRunner::RunFrames(int frames) {
    int ran = 0;
    while (ran < frames && !_engine->IsQuitRequested()) {
        _engine->Tick(_options.frameTime);
        ++ran;
    }
    return ran;
}

void HeadlessRunner::Stop() {
    _engine->Shutdown();
}

int HeadlessRunner::Run(const std::string& screen, int frames) {
    if (!Start(screen)) {
        return -1;
    }
    int ran = RunFrames(frames);
    Stop();
    return ran;
}

}  // namespace tarn
