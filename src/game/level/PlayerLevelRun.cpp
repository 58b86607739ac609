#include "game/level/PlayerLevelRun.h"

#include "game/level/MapInitializer.h"
#include "game/level/PlayerLevels.h"

namespace tarn {

namespace {

struct State {
    std::optional<PlayerLevelRun::Level> level;
    std::optional<PlayerLevelRun::Request> listRequest;
};

State& RunState() {
    static State state;
    return state;
}

}  // namespace

void PlayerLevelRun::Start(const std::string& fileName) {
    // The play screen reads the level; here only its record key is needed.
    RunState().level = Level{fileName, PlayerLevels::RecordKeyOf(fileName)};
    MapInitializer::SetLevelFileOverride(PlayerLevels::PathOf(fileName));
}

const std::optional<PlayerLevelRun::Level>& PlayerLevelRun::Current() {
    return RunState().level;
}

void PlayerLevelRun::End() {
    if (!Current()) {
        return;
    }
    RunState().level.reset();
    MapInitializer::SetLevelFileOverride(std::nullopt);
    ShowList();
}

void PlayerLevelRun::ShowList(std::string notice, bool error) {
    RunState().listRequest = Request{std::move(notice), error};
}

std::optional<PlayerLevelRun::Request> PlayerLevelRun::TakeListRequest() {
    std::optional<Request> request = std::move(RunState().listRequest);
    RunState().listRequest.reset();
    return request;
}

void PlayerLevelRun::Reset() {
    RunState() = State();
}

}  // namespace tarn
