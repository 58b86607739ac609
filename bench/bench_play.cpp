// The play screen's hot paths beside plain yardsticks.
//
// One movement query (`CanPlayerMove`, asked through the question bus and answered by the
// answer builder asking the walls near the step, none of which refuses) among 1,000 and among
// 100,000 walls, beside a plain loop doing the rectangle test over every one of the same
// rectangles: the query must not grow with walls far from the player. The world positions of 1,000
// tiles asked of their transforms beside the same positions read from a plain array: the price of a
// placement query on a still object. Then whole headless frames of a level with the player walking,
// as frames per second, with the frame's drawing recorded (as tests look at it) and not (as the
// headless program runs).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/RegisterGameComponents.h"
#include "core/jobs/JobExecutor.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/NullBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelFile.h"
#include "game/map/CanPlayerMoveQuestion.h"
#include "game/map/MapObjectContainer.h"
#include "game/map/MapWall.h"
#include "game/map/RectUtils.h"
#include "game/player/CanPlayerMoveAnswerBuilder.h"

namespace tarn {
namespace {

constexpr int kObjects = 1000;

// The player at the origin stepping right; the walls stand in a grid above it, clear of the
// probe, the nearest row a wall's width away.
CanPlayerMoveQuestion Step() {
    CanPlayerMoveQuestion q;
    q.direction = Direction::Right;
    q.playerRect = Rect::FromCenter({0, 0}, {0.8f, 0.8f});
    q.moveRect = Rect::FromCenter({0.425f, 0}, {0.025f, 0.4f});
    return q;
}

Vector2 WallAt(int i) {
    return {static_cast<float>(i % 40), static_cast<float>(2 + i / 40)};
}

struct RegisteredLevel {
    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;

    explicit RegisteredLevel(int walls) {
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
        RegisterGameComponents(registry);
        engine = std::make_unique<Engine>(registry);
        GameObject* map = engine->GetScene().CreateObject("Map");
        map->AddComponent<MapObjectContainer>();
        map->AddComponent<CanPlayerMoveAnswerBuilder>();
        // The builder waits for the level's description as in the play screen.
        static MapInformation info;
        KelQuestionSystem::Instance().AddAnswerProducer(QuestionId::MapInformation,
                                                        [] { return &info; });
        for (int i = 0; i < walls; ++i) {
            GameObject* wall = engine->GetScene().CreateObject("Wall", map);
            const Vector2 at = WallAt(i);
            wall->GetTransform().SetLocalPosition({at.x, at.y, 0});
            wall->AddComponent<BoxCollider2D>()->size = {1, 1};
            wall->AddComponent<MapWall>();
        }
        engine->Tick(1.0f / 60);  // first frames: every wall registers and measures itself
    }
    ~RegisteredLevel() {
        engine.reset();
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
    }
};

void BM_CanPlayerMove_Query(benchmark::State& state) {
    const int walls = static_cast<int>(state.range(0));
    RegisteredLevel level(walls);
    CanPlayerMoveQuestion question = Step();
    KelQuestionSystem& questions = KelQuestionSystem::Instance();
    for (auto _ : state) {
        auto* answer = questions.Question(QuestionId::CanPlayerMove, &question);
        benchmark::DoNotOptimize(answer->CanMove());
    }
    state.SetItemsProcessed(state.iterations() * walls);
}
BENCHMARK(BM_CanPlayerMove_Query)->Arg(kObjects)->Arg(100 * kObjects);

// The yardstick: the same rectangles in a plain vector, the same strict overlap test,
// stopping at the first hit.
void BM_CanPlayerMove_PlainLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Rect> walls;
    for (int i = 0; i < count; ++i) {
        walls.push_back(Rect::FromCenter(WallAt(i), {1, 1}));
    }
    CanPlayerMoveQuestion question = Step();
    benchmark::DoNotOptimize(walls.data());
    for (auto _ : state) {
        bool canMove = true;
        for (const Rect& r : walls) {
            if (RectUtils::IsIntersect(question.moveRect, r)) {
                canMove = false;
                break;
            }
        }
        benchmark::DoNotOptimize(canMove);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CanPlayerMove_PlainLoop)->Arg(kObjects)->Arg(100 * kObjects);

// 1,000 tiles under a map object (itself placed), as a level has them.
void BM_WorldPosition_Tiles(benchmark::State& state) {
    Scene scene;
    GameObject* map = scene.CreateObject("Map");
    map->GetTransform().SetLocalPosition({0.5f, 0.5f, 0});
    std::vector<const Transform*> tiles;
    for (int i = 0; i < kObjects; ++i) {
        GameObject* tile = scene.CreateObject("Tile", map);
        const Vector2 at = WallAt(i);
        tile->GetTransform().SetLocalPosition({at.x, at.y, 0});
        tiles.push_back(&tile->GetTransform());
    }
    for (auto _ : state) {
        Vector3 sum;
        for (const Transform* t : tiles) {
            sum = sum + t->GetPosition();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_WorldPosition_Tiles);

// The yardstick: the same world positions in a plain vector.
void BM_WorldPosition_FlatArray(benchmark::State& state) {
    std::vector<Vector3> positions;
    for (int i = 0; i < kObjects; ++i) {
        const Vector2 at = WallAt(i);
        positions.push_back({at.x + 0.5f, at.y + 0.5f, 0});
    }
    benchmark::DoNotOptimize(positions.data());
    for (auto _ : state) {
        Vector3 sum;
        for (const Vector3& p : positions) {
            sum = sum + p;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_WorldPosition_FlatArray);

// A 40 x 25 room (about 1,100 tiles with its walls, coins along the way) walked from one end
// to the other and back, through the real play screen headless.
std::string RoomLevel(const std::string& folder) {
    MapInformation info;
    std::vector<MapObjectInformation> entries;
    auto add = [&entries](const char* prefab, float x, float y) {
        MapObjectInformation e;
        e.position = {x, y};
        e.size = {1, 1};
        e.prefabPath = std::string("Prefab/Map/") + prefab;
        entries.push_back(e);
    };
    const int w = 40, h = 25;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                add("Wall", x, y);
                continue;
            }
            add("Floor", x, y);
            if (y == 12 && x % 4 == 0) {
                add("Coin", x, y);
            }
        }
    }
    add("PlayerPosition", 1, 12);
    info.mapCenter = {(w - 1) / 2.0f, (h - 1) / 2.0f};
    info.size = {static_cast<float>(w), static_cast<float>(h)};
    info.SetMapObjectInformations(std::move(entries));
    const std::string file = folder + "/bench-room.json";
    std::ofstream(file) << LevelFile::Write(info);
    return file;
}

void HeadlessFrames(benchmark::State& state, bool recording) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    const std::string replay = folder + "/bench-room.replay";
    std::ofstream(replay) << "tarnhollow-replay 1\nframe-time 0.016666668\nseed 0\n"
                             "1 press Right\n700 release Right\n701 press Left\n";
    RunOptions options;
    options.headless = true;
    options.levelFile = RoomLevel(folder);
    options.replay = replay;
    options.dataDir = folder + "/bench-data";
    options.assets = TARN_ASSET_DIR;
    LogCapture quiet;
    NullBackend backend;
    backend.renderer.SetRecording(recording);
    GameSession session(options, true);
    if (!session.Start()) {
        state.SkipWithError(session.Error().c_str());
        return;
    }
    for (auto _ : state) {
        session.Frame();
    }
    session.Finish();
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_HeadlessFrames_Room(benchmark::State& state) {
    HeadlessFrames(state, true);
}
BENCHMARK(BM_HeadlessFrames_Room)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrames_Room_Unrecorded(benchmark::State& state) {
    HeadlessFrames(state, false);
}
BENCHMARK(BM_HeadlessFrames_Room_Unrecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn

BENCHMARK_MAIN();
