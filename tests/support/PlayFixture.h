#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "game/level/model/MapInformation.h"
#include "support/TempFolder.h"

namespace tarn::test {

// A tiny level drawn as text, one character per tile, the top row highest on the map; the
// bottom-left tile is (0, 0). Every tile but a wall gets a floor tile under it.
//
//   #  wall          .  floor          P  player start    c  coin        D  door
//   o  obstacle      b y k r  keys     B Y K R  locks (blue, yellow, black, red)
//   s  stakes (down) S  stakes (up)    > < ^ v  moving platforms by carrying direction
//   m  platform button (on)            n  platform button (off)
//   0..5  rotating block of that type  t  rotate button
//   space  nothing at all
class LevelSketch {
  public:
    explicit LevelSketch(std::vector<std::string> rows);

    // The level model; entries in reading order (each floor before what stands on it), the
    // map size object last.
    MapInformation Build() const;

    // Where a character stands (its first occurrence, reading order).
    Vector2 Find(char tile) const;
    // Replaces the boxes of the object at `at` (the one standing on the floor there).
    LevelSketch& Colliders(Vector2 at, std::vector<Map2DCollider> colliders);

  private:
    std::vector<std::string> _rows;
    std::map<std::pair<int, int>, std::vector<Map2DCollider>> _colliders;
};

// One traced bus line.
struct TraceLine {
    std::int64_t frame = 0;
    std::string kind;  // "event", "question", "event-queued", "event-delivered"
    std::string name;
    std::string payload;
};

// What a played level gave: the result and every bus line.
struct Played {
    RunResult result;
    std::vector<TraceLine> trace;

    // Events (immediate sends and deliveries) only.
    std::vector<TraceLine> Events() const;
    // "Name" or "Name payload" of the events among `names`, in order.
    std::vector<std::string> Only(std::initializer_list<const char*> names) const;
    int Count(const std::string& name, const std::string& payload = {}) const;
    // The frame of the first such event, or -1.
    std::int64_t FirstFrame(const std::string& name, const std::string& payload = {}) const;
    // Every position the player was published at, in order.
    std::vector<Vector2> Positions() const;
    Vector2 LastPosition() const;
    // Where the player stood (its last published position) when the n-th such event was sent.
    Vector2 PositionAt(const std::string& name, const std::string& payload = {}, int n = 0) const;
    // The index in `trace` of the n-th such event, or -1.
    int IndexOf(const std::string& name, const std::string& payload = {}, int n = 0) const;
    // The trace as text, one line per entry (for comparisons and messages).
    std::vector<std::string> Text() const;
};

// "tarnhollow-replay 1" with the frame time and the steps ("12 press Right", ...).
std::string ReplayText(float frameTime, std::initializer_list<const char*> steps);

// Plays sketched levels headless in this process, through the real play screen, with the
// replay driving the on-screen controls.
class PlayFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ~PlayFixture() override;

    struct Run {
        explicit Run(std::string replayText = {}) : replay(std::move(replayText)) {}

        std::string replay;                    // replay text
        std::optional<std::uint64_t> shuffle;  // the engine's shuffled order
        std::optional<int> frames;
        // Runs once the screen is loaded, before any first frame: adjust the scene.
        std::function<void(GameSession&)> setUp;
        // Runs after every frame.
        std::function<void(GameSession&)> eachFrame;
        // Long runs that only look at the game's state can leave out the pictures and the
        // trace lines.
        bool draw = true;
        bool keepTrace = true;
    };

    Played Play(const MapInformation& level, const Run& run);
    Played Play(const LevelSketch& level, const Run& run) { return Play(level.Build(), run); }

    TempFolder temp;
};

// The player's box and speed, for runs that need the exact numbers of a geometry case.
void SetPlayer(GameSession& session, Vector3 box, float speed);

}  // namespace tarn::test
