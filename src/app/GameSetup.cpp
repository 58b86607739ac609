#include "app/GameSetup.h"

#include "core/jobs/JobExecutor.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/resources/Resources.h"
#include "engine/services/DataFolder.h"
#include "game/RegisterGameComponents.h"
#include "game/level/CurrentGameState.h"
#include "game/level/MapInitializer.h"

namespace tarn {

namespace {
constexpr float kDefaultFrameTime = 1.0f / 60.0f;
constexpr const char* kPlayScreen = "PlayScene";
constexpr const char* kMainMenu = "MainMenu";
}  // namespace

void GameSetup::RegisterComponents(ComponentRegistry& registry) {
    RegisterGameComponents(registry);
}

void GameSetup::ApplyOptions(const RunOptions& options) {
    if (options.dataDir) {
        SetDataFolderOverride(*options.dataDir);
    }
    if (options.assets) {
        Resources::SetAssetRootOverride(*options.assets);
    }
    if (options.level) {
        CurrentGameState::SetCurrentLevelId(*options.level);
    }
    if (options.levelFile) {
        MapInitializer::SetLevelFileOverride(std::filesystem::path(*options.levelFile));
    } else {
        MapInitializer::SetLevelFileOverride(std::nullopt);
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
    if (options.seed) {
        return *options.seed;
    }
    return replay != nullptr ? replay->seed : fallback;
}

std::string GameSetup::FirstScreen(const RunOptions& options) {
    if (options.PlaysALevel() || !Resources::Exists(std::string("Scenes/") + kMainMenu)) {
        return kPlayScreen;
    }
    return kMainMenu;
}

void GameSetup::ResetProcessState() {
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
    JobExecutor::Instance().Clear();
}

}  // namespace tarn
