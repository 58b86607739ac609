#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/Component.h"
#include "game/level/MapInformation.h"

namespace tarn {

class InputField;

// The level-building screen's save button: writes the map objects under `mapBuilderRoot`
// into a level file in the data folder, named by the text of `filePathInput`.
class FileSaver : public Component {
  public:
    GameObject* mapBuilderRoot = nullptr;
    InputField* filePathInput = nullptr;

    // Exports and writes; the file written, or nothing (with a log error) when the name would
    // leave the data folder (empty, "..", a path) or the file cannot be written.
    std::optional<std::filesystem::path> SaveObjects();

    // The level model of the map objects of `root` and its active descendants, in hierarchy
    // order; the map size object gives the map's centre and size.
    static MapInformation Export(GameObject& root);

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick() { SaveObjects(); }
};

// Writes the data folder's path to the log when its button is clicked: where saved levels go.
class BasePathButton : public Component {
  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
};

}  // namespace tarn
