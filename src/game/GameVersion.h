#pragma once

namespace tarn {

// The game's version ("0.1.0"), the project version of CMakeLists.txt; shown in the log at
// start and in the main menu's corner (VersionLabel).
const char* GameVersion();

}  // namespace tarn
