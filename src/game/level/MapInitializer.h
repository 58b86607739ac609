#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/level/model/MapInformation.h"

namespace tarn {

class Text;

// Builds the current level when the play screen is created and answers `MapInformation`
// with it from then on.
//
// A level file that cannot be read at all (missing, broken) is written to the log with the
// file and the place, `LoadErrorText` (if the screen has one) shows it to the player, and the
// question is answered with an empty map so that the screen still runs instead of waiting
// for ever.
class MapInitializer : public Component {
  public:
    GameObject* MapRoot = nullptr;  // the objects of the level are created under it
    Text* LoadErrorText = nullptr;  // shown with the reason when the level cannot be read

    // Plays a level file from anywhere on disk instead of the current level's resource
    // (the --level-file option); nothing goes back to the current level.
    static void SetLevelFileOverride(std::optional<std::filesystem::path> file);
    static const std::optional<std::filesystem::path>& LevelFileOverride();

    // Whether the level could be built, and why not.
    bool Loaded() const { return _loaded; }
    const std::string& LoadError() const { return _loadError; }
    const MapInformation& GetMapInformation() const { return _mapInformation; }

  protected:
    void OnCreate() override;

  private:
    MapInformation* MapInformationAnswer();
    void Fail(std::string reason);

    MapInformation _mapInformation;
    bool _loaded = false;
    std::string _loadError;
};

}  // namespace tarn
