/*
 * Turns parsed run options, and a replay if there is one, into the state a run begins with.
 * ApplyOptions and UseRunClock write process-wide settings that outlast the call, while FrameTime,
 * Seed and FirstScreen just work out an answer. For frame time and seed, an explicit option wins
 * over the replay's value, and that over the default.
 */
#include "app/GameSetup.h"

#include <chrono>

#include "app/RegisterGameComponents.h"
#include "core/i18n/KelI18N.h"
#include "core/jobs/JobExecutor.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "game/editor/LevelEditor.h"
#include "game/level/CurrentGameState.h"
#include "game/level/MapInitializer.h"
#include "game/menus/MenuStartUp.h"

namespace tarn {

namespace {
constexpr float kDefaultFrameTime = 1.0f / 60.0f;
constexpr const char* kPlayScreen = "PlayScene";
constexpr const char* kMainMenu = "MainMenu";
constexpr const char* kEditor = "LevelEditor";
}  // namespace

void GameSetup::RegisterComponents(ComponentRegistry& registry) {
    RegisterGameComponents(registry);
}

void GameSetup::ApplyOptions(const RunOptions& options) {
    // Both roots are set before Prepare and the level lookups below, so that these already work
    // with the overridden places.
    if (options.dataDir) {
        SetDataFolderOverride(*options.dataDir);
    }
    if (options.assets) {
        Resources::SetAssetRootOverride(*options.assets);
    }
    MenuStartUp::Prepare(options.lang);
    if (options.level) {
        CurrentGameState::SetCurrentLevelId(*options.level);
    }
    if (options.levelFile) {
        MapInitializer::SetLevelFileOverride(std::filesystem::path(*options.levelFile));
    } else {
        // The override outlives a run, so it is cleared here; otherwise a second run in the same
        // process would still play the first one's file.
        MapInitializer::SetLevelFileOverride(std::nullopt);
    }
    if (options.editor) {
        EditorStart start;
        if (options.levelFile) {
            start.levelFile = std::filesystem::path(*options.levelFile);
            start.fileName = start.levelFile->filename().string();
        } else if (options.level) {
            // CurrentLevelPath depends on the id stored by SetCurrentLevelId above, so this has to
            // come later. With --level 7 the file name becomes map7.json.
            start.levelResource = CurrentGameState::CurrentLevelPath();
            start.fileName = "map" + std::to_string(*options.level) + ".json";
        }
        LevelEditor::SetStart(std::move(start));
    }
}

float GameSetup::FrameTime(const RunOptions& options, const Replay* replay) {
    if (options.fixedDt) {
        return *options.fixedDt;
    }
    return replay != nullptr ? replay->frameTime : kDefaultFrameTime;
}

std::uint64_t GameSetup::Seed(const RunOptions& options, const Replay* replay,
                              std::uint64_t fallback) {
    // Tests whether a seed was given, not its value, so --seed 0 is used as it stands.
    if (options.seed) {
        return *options.seed;
    }
    return replay != nullptr ? replay->seed : fallback;
}

std::string GameSetup::FirstScreen(const RunOptions& options) {
    if (options.editor) {
        return kEditor;
    }
    // Exists looks under the asset root, so ApplyOptions must have run before this question is
    // asked.
    if (options.PlaysALevel() || !Resources::Exists(std::string("Scenes/") + kMainMenu)) {
        return kPlayScreen;
    }
    return kMainMenu;
}

void GameSetup::UseRunClock(const RunOptions& options, std::weak_ptr<const Engine> engine) {
    if (!options.headless && !options.replay && !options.record) {
        Clock::SetSource(nullptr);
        return;
    }
    // The adverts' half minute is counted on the run's own clock, so that a replay meets the
    // same advert at the same frame as the run it was recorded from.
    const Clock::TimePoint start = std::chrono::system_clock::now();
    // The source holds the engine weakly, so it neither keeps it alive nor reads it once it is
    // gone; from then on callers get the system time. While the engine lives, 2.5 s of its real
    // time gives start plus 2.5 s.
    Clock::SetSource([start, engine = std::move(engine)] {
        const std::shared_ptr<const Engine> running = engine.lock();
        if (!running) {
            return std::chrono::system_clock::now();
        }
        return start +
               std::chrono::duration_cast<Clock::TimePoint::duration>(
                   std::chrono::duration<double>(running->GetTime().RealTimeSinceStartup()));
    });
}

void GameSetup::ResetProcessState() {
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
    JobExecutor::Instance().Clear();
    KelI18N::Reset();
}

}  // namespace tarn
