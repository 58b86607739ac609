#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelRecords.h"

namespace tarn {

// One level file of the data folder as the "My levels" list shows it.
struct PlayerLevel {
    std::string fileName;  // "castle.json"
    bool damaged = false;
    std::string error;  // why a damaged file cannot be played
    // Read from an undamaged file: the map's extent in tiles and how many objects it has.
    int width = 0;
    int height = 0;
    int objects = 0;
    std::string recordKey;  // where its best time is kept (see RecordKey)
    std::optional<LevelTime> best;
};

// The levels players make: the level files that the editor saves into the data folder, and
// those copied in from elsewhere (a file dropped on the window). Every file operation goes
// through the platform's file system, and every file is read with the level reader's limits,
// so a huge or broken file shows up as damaged instead of stopping the list.
class PlayerLevels {
  public:
    // The level files of the data folder, by name (letter case ignored). A file counts as a
    // level file when its name is one the editor could save under and ends in ".json".
    static std::vector<PlayerLevel> List();
    // One file of the data folder, read as the list reads it.
    static PlayerLevel Read(const std::string& fileName);

    // Whether `fileName` names a level file of the data folder (see List).
    static bool IsLevelFileName(std::string_view fileName);

    struct CopyResult {
        bool copied = false;
        std::string fileName;  // the name it has in the data folder now
        std::string message;   // why it was refused, when it was
    };
    // Copies a level file from anywhere into the data folder under its own name, or the first
    // free "<name>-2.json", "<name>-3.json", ... when a level of that name is there already.
    // Refused (nothing written) for a name the editor's Save refuses, a file that is not
    // "*.json", and a file that is not a level (the reader's error is the message).
    static CopyResult CopyIn(const std::filesystem::path& source);

    // Deletes a level file of the data folder and forgets its best times; false when there
    // was no file. Throws FileError when it cannot be deleted (its times are kept then), and
    // std::invalid_argument for a name that is no level file.
    static bool Remove(const std::string& fileName);

    // The path of a level file of the data folder.
    static std::filesystem::path PathOf(const std::string& fileName);

    // A player level's records go by its file name and a digest of its content, so the best
    // time of a level that is changed (or replaced by another of the same name) starts again.
    static std::string RecordKey(std::string_view fileName, std::string_view content);
    // The record key of the file of the data folder as it is now, without reading the level
    // in it (the play screen does that); empty when the file cannot be read.
    static std::string RecordKeyOf(const std::string& fileName);
};

}  // namespace tarn
