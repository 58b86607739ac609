#include "game/level/MapInitializer.h"

#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Files.h"
#include "engine/ui/Text.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelFile.h"
#include "game/level/MapBuilderUtils.h"

namespace tarn {

namespace {

// A local static is created on first use, so the override can be set at any point of start-up.
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> file;
    return file;
}

// The level's file as messages name it: relative to the asset root where it lies there.
std::string ResourceFileName(const std::string& resourcePath) {
    auto located = Resources::Locate(resourcePath);
    if (!located) {
        return resourcePath + ".json";
    }
    std::error_code ignored;
    // With an error code passed in, a failure gives an empty path instead of an exception, and the
    // full path is used. Under a root /data, /data/levels/3.json becomes levels/3.json.
    auto relative = std::filesystem::relative(*located, Resources::AssetRoot(), ignored);
    return relative.empty() ? located->string() : relative.generic_string();
}

}  // namespace

// OnCreate reads the override once, so it has to be set before the play screen is created.
void MapInitializer::SetLevelFileOverride(std::optional<std::filesystem::path> file) {
    Override() = std::move(file);
}

const std::optional<std::filesystem::path>& MapInitializer::LevelFileOverride() {
    return Override();
}

void MapInitializer::OnCreate() {
    std::optional<std::string> text;
    std::string source;
    if (Override()) {
        source = Override()->string();
        try {
            text = LevelFile::ReadText(*Override());
        } catch (const MapFormatError& e) {
            Fail(e.what());
        }
    } else {
        source = ResourceFileName(CurrentGameState::CurrentLevelPath());
        text = Resources::LoadText(CurrentGameState::CurrentLevelPath());
    }
    if (!text && _loadError.empty()) {
        Fail(source + ": no such level file");
    }
    if (text) {
        if (MapRoot == nullptr) {
            Fail("the play screen has no map root to build " + source + " under");
        } else {
            try {
                _mapInformation = MapBuilderUtils::LoadMap(*MapRoot, *text, true, source);
                _loaded = true;
            } catch (const MapFormatError& e) {
                Fail(e.what());
            }
        }
    }
    KelQuestionSystem::Instance().AddAnswerProducer<&MapInitializer::MapInformationAnswer>(
        QuestionId::MapInformation, this);
}

void MapInitializer::Fail(std::string reason) {
    _loadError = std::move(reason);
    _mapInformation = MapInformation();
    Log::Error("The level cannot be played: " + _loadError);
    if (LoadErrorText != nullptr) {
        LoadErrorText->SetText("This level cannot be loaded.\n" + _loadError);
        LoadErrorText->GetGameObject()->SetActive(true);
    }
}

MapInformation* MapInitializer::MapInformationAnswer() {
    return &_mapInformation;
}

}  // namespace tarn
