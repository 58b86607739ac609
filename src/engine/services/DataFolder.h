#pragma once

#include <filesystem>

namespace tarn {

// The folder where the game keeps what it writes: preferences, records, exported levels, the
// log file. In order of precedence: the override set by the program (the --data-dir option),
// the TARNHOLLOW_DATA_DIR environment variable, $XDG_DATA_HOME/tarnhollow, and
// ~/.local/share/tarnhollow. The folder is created on first use.
std::filesystem::path DataFolder();

// Sets (or, with an empty path, drops) the program's override.
void SetDataFolderOverride(const std::filesystem::path& folder);

}  // namespace tarn
