#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/level/model/MapInformation.h"

namespace tarn {

class InputField;
class Text;

// The level-building screen's save button: writes the map objects under `mapBuilderRoot`
// into a level file in the data folder, named by the text of `filePathInput`.
class FileSaver : public Component {
  public:
    GameObject* mapBuilderRoot = nullptr;
    InputField* filePathInput = nullptr;
    Text* messageText = nullptr;  // shows where the level went, or why it was not saved

    // Exports and writes; the file written, or nothing when the name is refused (see
    // CheckName) or the file cannot be written. Either way the outcome is written to the log
    // and shown in messageText; a refused name writes nothing at all.
    std::optional<std::filesystem::path> SaveObjects();

    // Why a level cannot be saved under `name`, or "" when it can: the name must stay inside
    // the data folder (not empty, not "." or "..", no "/" or "\", so no absolute path either)
    // and must not be one of the game's own files there (preferences, records, the log, a
    // temporary file of a save).
    static std::string CheckName(std::string_view name);
    // The outcome of the last SaveObjects.
    const std::string& LastMessage() const { return _lastMessage; }

    // The level model of the map objects of `root` and its active descendants, in hierarchy
    // order, leaving out what is being destroyed; the map size object gives the map's centre
    // and size.
    static MapInformation Export(GameObject& root);

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick() { SaveObjects(); }
    void Report(std::string message, bool error);

    std::string _lastMessage;
};

// Writes the data folder's path to the log when its button is clicked: where saved levels go.
// The screen can show it too, in messageText.
class BasePathButton : public Component {
  public:
    Text* messageText = nullptr;

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
};

}  // namespace tarn
