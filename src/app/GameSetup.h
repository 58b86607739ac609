#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/replay/Replay.h"
#include "game/replay/RunOptions.h"

namespace tarn {

class ComponentRegistry;
class Engine;

// What the program sets up before the first screen, shared by the program and the tests.
class GameSetup {
  public:
    // Every component type the game's screens and templates name.
    static void RegisterComponents(ComponentRegistry& registry);

    // Applies the options that reach past one run: the data folder (and the preference file
    // in it, whose language choice takes effect at once), the asset root, the language, the level
    // to play (a catalogue level or a level file), or with --editor the level to edit. Options
    // left out leave things as they are, except that a run without --level-file plays no
    // level file and one without --lang takes the system's language.
    static void ApplyOptions(const RunOptions& options);
    // Runs that are headless, replayed or recorded count the adverts' time on their own frames:
    // the wall clock follows `engine`'s real time while the engine lives. Other runs use the
    // system clock.
    static void UseRunClock(const RunOptions& options, std::weak_ptr<const Engine> engine);

    // Seconds per frame of a fixed-step run: --fixed-dt, else the replay's frame time, else
    // 1/60 s.
    static float FrameTime(const RunOptions& options, const Replay* replay);
    // The seed of the random source: --seed, else the replay's seed, else `fallback`.
    static std::uint64_t Seed(const RunOptions& options, const Replay* replay,
                              std::uint64_t fallback);

    // The screen a run starts on: the level editor with --editor, else the play screen when a
    // level is named, else the main menu (the play screen while the game has no main menu).
    static std::string FirstScreen(const RunOptions& options);

    // Back to a fresh run's state: empty buses, no jobs, the first level choice (tests run many
    // sessions in one process).
    static void ResetProcessState();
};

}  // namespace tarn
