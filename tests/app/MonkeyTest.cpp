// A monkey plays every shipped level with random presses and releases of the on-screen
// controls, a million frames in all, and checks the game's own rules after every frame.
// It takes a while, so the normal test presets leave it out: run it with
//   ctest --preset monkey
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelFile.h"
#include "game/map/CoinCounter.h"
#include "game/map/CoinObject.h"
#include "game/map/IMapObject.h"
#include "game/map/MapObjectContainer.h"
#include "game/player/MainPlayerController.h"
#include "game/player/PlayerStateContainer.h"
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

constexpr std::int64_t kTotalFrames = 1'000'000;
constexpr int kEpisodeFrames = 3'000;  // 50 s of play, unless the level is won or lost first

struct Level {
    std::string name;
    MapInformation map;
};

// Every level the game ships (assets/Map/mapN.json); were there none, the corridor of the
// test fixtures and a level with one of every kind of object.
std::vector<Level> Levels() {
    std::vector<Level> levels;
    for (int n = 1; n <= 30; ++n) {
        const std::filesystem::path file = TARN_ASSET_DIR "/Map/map" + std::to_string(n) + ".json";
        if (std::filesystem::exists(file)) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            levels.push_back(
                {"map" + std::to_string(n), LevelFile::Parse(text.str(), file.string())});
        }
    }
    if (levels.empty()) {
        std::ifstream in(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json");
        std::stringstream text;
        text << in.rdbuf();
        levels.push_back({"corridor", LevelFile::Parse(text.str())});
        levels.push_back({"every-kind", LevelSketch({
                                                        "###########",
                                                        "#c..b..B.D#",
                                                        "#.##s##S###",
                                                        "#.>>>>m...#",
                                                        "#.0...t.y.#",
                                                        "#P..c..Y.c#",
                                                        "###########",
                                                    })
                                            .Build()});
    }
    return levels;
}

// Random presses and releases of the direction buttons in any overlap, now and then a click
// on the map view button, at random gaps.
std::string RandomReplay(std::mt19937_64& random, float frameTime) {
    static const char* const directions[] = {"Up", "Down", "Left", "Right"};
    std::ostringstream out;
    out << std::setprecision(9) << "tarnhollow-replay 1\nframe-time " << frameTime << "\nseed "
        << random() % 1000 << "\n";
    std::uniform_int_distribution<int> gap(0, 40);
    std::uniform_int_distribution<int> pick(0, 99);
    std::set<std::string> held;
    for (int frame = 1 + gap(random); frame < kEpisodeFrames; frame += gap(random)) {
        const int roll = pick(random);
        if (roll < 3) {
            out << frame << " click MapView\n";
            continue;
        }
        const std::string control = directions[roll % 4];
        // A button that is up goes down, one that is down comes up (the replay reader warns
        // of anything else, and a finger cannot do it); several may be held at once.
        const bool press = held.count(control) == 0;
        out << frame << (press ? " press " : " release ") << control << "\n";
        if (press) {
            held.insert(control);
        } else {
            held.erase(control);
        }
    }
    return out.str();
}

// The rules the game keeps at the end of every frame, whatever the player did.
void CheckFrame(GameSession& session, const LogCapture& log, std::size_t& logSeen) {
    Scene& scene = session.GetEngine().GetScene();
    const std::int64_t frame = session.FramesRun();
    for (; logSeen < log.Lines().size(); ++logSeen) {
        const LogCapture::Line& line = log.Lines()[logSeen];
        ASSERT_NE(line.text.rfind("Exception in ", 0), 0u)
            << "frame " << frame << ": an error escaped a callback: " << line.text;
    }
    GameObject* levelObject = scene.Find("Level");
    ASSERT_NE(levelObject, nullptr);
    auto* container = levelObject->GetComponent<MapObjectContainer>();
    auto* counter = levelObject->GetComponent<CoinCounter>();
    ASSERT_TRUE(container != nullptr && counter != nullptr);

    std::set<std::int32_t> numbers;
    int coinsLeft = 0;
    for (IMapObject* object : container->MapObjects()) {
        ASSERT_TRUE(numbers.insert(object->GetId()).second)
            << "frame " << frame << ": two map objects hold number " << object->GetId();
        // A coin taken this frame is dropped from the registry on the container's next frame.
        if (AsKind<CoinObject>(object) != nullptr && !object->GetSceneObject()->IsDestroyed()) {
            ++coinsLeft;
        }
    }
    const int count = counter->CoinCount().coinCount;
    ASSERT_GE(count, 0) << "frame " << frame;
    ASSERT_EQ(count, coinsLeft) << "frame " << frame << ": the coin count is off";

    GameObject* playerObject = scene.Find("Player");
    ASSERT_NE(playerObject, nullptr);
    auto* player = playerObject->GetComponent<MainPlayerController>();
    ASSERT_NE(player, nullptr);
    PlayerStateContainer* states = player->PlayerStates();
    ASSERT_NE(states, nullptr) << "frame " << frame;
    const IPlayerState* current = player->CurrentPlayerState();
    const IPlayerState* known[] = {&states->NormalPlayerState(), &states->WinPlayerState(),
                                   &states->DiePlayerState(), &states->PlayerViewMapState(),
                                   &states->PlayerOnMovePlatformState()};
    ASSERT_EQ(std::count(std::begin(known), std::end(known), current), 1)
        << "frame " << frame << ": the player is in no state of its own";

    // The outcome panels show only once the level is won or lost; the monkey never presses
    // pause, so the pause panel never shows.
    const RunOutcome outcome = session.Result().outcome;
    auto shown = [&scene](const char* path) {
        GameObject* panel = scene.Find(path);
        return panel != nullptr && panel->IsActiveInHierarchy();
    };
    ASSERT_TRUE(!shown("Canvas/WinPanel") || outcome == RunOutcome::Won)
        << "frame " << frame << ": the win panel shows before a win";
    ASSERT_TRUE(!shown("Canvas/LosePanel") || outcome == RunOutcome::Died)
        << "frame " << frame << ": the lose panel shows before a death";
    ASSERT_FALSE(shown("Canvas/PausePanel")) << "frame " << frame << ": the pause panel shows";
}

using Monkey = PlayFixture;

TEST_F(Monkey, PlaysEveryLevelAMillionFramesInAllAndTheRulesHoldAfterEveryFrame) {
    const std::vector<Level> levels = Levels();
    ASSERT_FALSE(levels.empty());
    const std::int64_t perLevel = (kTotalFrames + static_cast<std::int64_t>(levels.size()) - 1) /
                                  static_cast<std::int64_t>(levels.size());
    std::mt19937_64 random(20240305);
    std::int64_t total = 0;
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name);
        int episodes = 0;
        std::map<RunOutcome, int> outcomes;
        std::int64_t played = 0;
        for (; played < perLevel; ++episodes) {
            const std::string replay = RandomReplay(random, kFrame);
            SCOPED_TRACE("episode " + std::to_string(episodes) + ":\n" + replay.substr(0, 400));
            LogCapture log;
            std::size_t logSeen = 0;
            Run run(replay);
            run.frames = kEpisodeFrames;
            // Every other episode with the callback order shuffled: the rules hold in any order.
            if (episodes % 2 == 1) {
                run.shuffle = random();
            }
            run.draw = false;
            run.keepTrace = false;
            run.eachFrame = [&](GameSession& session) {
                if (!::testing::Test::HasFatalFailure()) {
                    CheckFrame(session, log, logSeen);
                }
                ++played;
            };
            const Played result = Play(level.map, run);
            ++outcomes[result.result.outcome];
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
        total += played;
        RecordProperty(level.name + "_episodes", episodes);
        RecordProperty(level.name + "_won", outcomes[RunOutcome::Won]);
        RecordProperty(level.name + "_died", outcomes[RunOutcome::Died]);
    }
    EXPECT_GE(total, kTotalFrames);
}

}  // namespace
}  // namespace tarn::test
