#pragma once

namespace tarn {

// The version shown in the log at start and in the main menu's corner.
const char* GameVersion();

}  // namespace tarn
