// How the play screen's costs grow with the size of a level.
//
// Generated square rooms of 1,000 to 100,000 map objects (walls round the edge, floor tiles
// inside, a coin on every seventh tile), played headless through the real play screen:
// - loading: the session started on the level and its first frame run (every object built,
//   created, registered and measured), beside parsing the same file with nlohmann-json alone
//   and reading it into the game's level information alone;
// - frames: one frame with the player standing, and one with the player walking right and
//   left across the room, each with the frame's drawing recorded (every picture the camera
//   sees worked out, as a window draws it) and with the drawing dropped (as the headless
//   program runs). Each frame figure is reported beside its limit (`limit_us`): a frame's
//   cost must not grow with the level;
// - the level editor open on the 100,000-object room, its camera panning right and left a
//   tile a frame, drawing recorded, beside the time a frame has at 60 frames a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/base/Log.h"
#include "engine/platform/NullBackend.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelFile.h"

namespace tarn {
namespace {

std::string Folder() {
    return std::filesystem::temp_directory_path().string() + "/tarnhollow-bench-scale";
}

// The level file of a room holding `objects` map objects; written once per size.
std::string RoomLevel(int objects) {
    const std::string file = Folder() + "/room-" + std::to_string(objects) + ".json";
    if (std::filesystem::exists(file)) {
        return file;
    }
    std::filesystem::create_directories(Folder());
    std::vector<MapObjectInformation> entries;
    auto add = [&entries](const char* prefab, int x, int y) {
        MapObjectInformation e;
        e.position = {static_cast<float>(x), static_cast<float>(y)};
        e.size = {1, 1};
        e.prefabPath = std::string("Prefab/Map/") + prefab;
        entries.push_back(e);
    };
    // Tiles plus a coin on every seventh: side * side * 8 / 7 objects, near enough.
    const int side = static_cast<int>(std::ceil(std::sqrt(objects * 7.0 / 8.0)));
    for (int y = 0; y < side && static_cast<int>(entries.size()) < objects - 1; ++y) {
        for (int x = 0; x < side && static_cast<int>(entries.size()) < objects - 1; ++x) {
            if (x == 0 || y == 0 || x == side - 1 || y == side - 1) {
                add("Wall", x, y);
                continue;
            }
            add("Floor", x, y);
            if ((x + y * side) % 7 == 0 && static_cast<int>(entries.size()) < objects - 1) {
                add("Coin", x, y);
            }
        }
    }
    add("PlayerPosition", 1, side / 2 + 1);  // on a row between the coins' diagonals
    MapInformation info;
    info.mapCenter = {(side - 1) / 2.0f, (side - 1) / 2.0f};
    info.size = {static_cast<float>(side), static_cast<float>(side)};
    info.SetMapObjectInformations(std::move(entries));
    std::ofstream(file) << LevelFile::Write(info);
    return file;
}

std::string Walking() {
    const std::string file = Folder() + "/walk.replay";
    std::ostringstream steps;
    steps << "tarnhollow-replay 1\nframe-time 0.016666668\nseed 0\n";
    // Right for three seconds, left for three, over and over.
    for (int frame = 1; frame < 1'000'000; frame += 360) {
        steps << frame << " press Right\n"
              << frame + 179 << " release Right\n"
              << frame + 180 << " press Left\n"
              << frame + 359 << " release Left\n";
    }
    std::ofstream(file) << steps.str();
    return file;
}

RunOptions Options(int objects, bool walking) {
    RunOptions options;
    options.headless = true;
    options.levelFile = RoomLevel(objects);
    if (walking) {
        options.replay = Walking();
    }
    options.dataDir = Folder() + "/data";
    options.assets = TARN_ASSET_DIR;
    return options;
}

// Times a session started on `options` and its first frame run, again and again; the
// session's end is left out.
void TimeSessionStarts(benchmark::State& state, const RunOptions& options, bool recording) {
    LogCapture quiet;
    NullBackend backend;
    backend.renderer.SetRecording(recording);
    for (auto _ : state) {
        GameSession session(options, true);
        if (!session.Start()) {
            state.SkipWithError(session.Error().c_str());
            return;
        }
        session.Frame();
        state.PauseTiming();
        session.Finish();
        state.ResumeTiming();
    }
}

void BM_Load(benchmark::State& state) {
    TimeSessionStarts(state, Options(static_cast<int>(state.range(0)), false), false);
}

// The text of a room's level file.
std::string RoomText(int objects) {
    std::ifstream in(RoomLevel(objects), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ParseOnly(benchmark::State& state) {
    const std::string content = RoomText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(content));
    }
}

// The level file read into the game's own form and nothing more: what loading spends before
// the first object is built, so BM_Load less this is the building, creating, registering
// and the first frame.
void BM_ReadLevelOnly(benchmark::State& state) {
    const std::string content = RoomText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelFile::Parse(content));
    }
}

// The goal for one frame, at every size.
constexpr double kFrameLimitMicroseconds = 50.0;

void Frames(benchmark::State& state, bool walking) {
    const RunOptions options = Options(static_cast<int>(state.range(0)), walking);
    const bool drawn = state.range(1) != 0;
    state.SetLabel(drawn ? "drawing recorded" : "drawing dropped");
    LogCapture quiet;
    NullBackend backend;
    backend.renderer.SetRecording(drawn);
    GameSession session(options, true);
    if (!session.Start()) {
        state.SkipWithError(session.Error().c_str());
        return;
    }
    session.Frame();  // the level's first frame belongs to loading
    std::size_t sprites = 0;
    for (auto _ : state) {
        session.Frame();
        sprites = backend.renderer.LastFrame().commands.size();
    }
    state.counters["limit_us"] = kFrameLimitMicroseconds;
    state.counters["draws"] = static_cast<double>(sprites);
    session.Finish();
}

void BM_FrameStanding(benchmark::State& state) {
    Frames(state, false);
}

void BM_FrameWalking(benchmark::State& state) {
    Frames(state, true);
}

// The level editor opened on the room: its session started and its first frame run, as
// BM_Load does for play.
void BM_EditorOpen(benchmark::State& state) {
    RunOptions options = Options(static_cast<int>(state.range(0)), false);
    options.editor = true;
    TimeSessionStarts(state, options, true);
}

void BM_EditorScroll(benchmark::State& state) {
    RunOptions options = Options(static_cast<int>(state.range(0)), false);
    options.editor = true;
    LogCapture quiet;
    NullBackend backend;
    GameSession session(options, true);
    if (!session.Start()) {
        state.SkipWithError(session.Error().c_str());
        return;
    }
    session.Frame();
    Camera* camera = Camera::Main(session.GetEngine().GetScene());
    if (camera == nullptr) {
        state.SkipWithError("the editor has no camera");
        return;
    }
    Transform& t = camera->GetTransform();
    const Vector3 start = t.GetPosition();
    int frame = 0;
    for (auto _ : state) {
        // Sixty tiles right, sixty back.
        const int step = frame++ % 120;
        t.SetPosition(start + Vector3{static_cast<float>(step < 60 ? step : 120 - step), 0, 0});
        session.Frame();
    }
    state.counters["limit_us"] = 1e6 / 60;
    state.counters["draws"] = static_cast<double>(backend.renderer.LastFrame().commands.size());
    session.Finish();
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int objects : {1'000, 10'000, 50'000, 100'000}) {
        b->Arg(objects);
    }
}

BENCHMARK(BM_Load)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseOnly)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLevelOnly)->Apply(Sizes)->Unit(benchmark::kMillisecond);
void SizesDrawnAndNot(benchmark::internal::Benchmark* b) {
    for (int drawn : {1, 0}) {
        for (int objects : {1'000, 10'000, 50'000, 100'000}) {
            b->Args({objects, drawn});
        }
    }
}

BENCHMARK(BM_FrameStanding)->Apply(SizesDrawnAndNot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWalking)->Apply(SizesDrawnAndNot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorOpen)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditorScroll)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn

BENCHMARK_MAIN();
