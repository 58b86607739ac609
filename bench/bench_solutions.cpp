// The thirty recorded solutions played headless one after another in one process, as the
// headless program plays each (a fresh session per level, nothing drawn kept), in frames per
// second beside the goal of 2,000 times real time. The programs' own start (loading the shared
// libraries, once per level when bench/headless.py starts thirty of them) is left out here;
// that script measures it beside this.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/base/Log.h"
#include "engine/platform/NullBackend.h"

namespace tarn {
namespace {

constexpr double kGoalFramesPerSecond = 120000;

void BM_Solutions_AllThirty(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    LogCapture quiet;
    NullBackend backend;
    backend.renderer.SetRecording(false);
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (int level = 1; level <= 30; ++level) {
            RunOptions options;
            options.level = level;
            options.headless = true;
            options.replay = std::string(TARN_SOURCE_DIR) + "/levels/solutions/map" +
                             std::to_string(level) + ".replay";
            options.dataDir = folder;
            options.assets = TARN_ASSET_DIR;
            GameSession session(options, true);
            if (!session.Start()) {
                state.SkipWithError(session.Error().c_str());
                return;
            }
            while (!session.Finished()) {
                session.Frame();
            }
            session.Finish();
            if (session.Result().outcome != RunOutcome::Won) {
                state.SkipWithError(("level " + std::to_string(level) + " was not won").c_str());
                return;
            }
            frames += session.FramesRun();
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["frames_per_s"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["goal_frames_per_s"] = kGoalFramesPerSecond;
}
BENCHMARK(BM_Solutions_AllThirty)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tarn

BENCHMARK_MAIN();
