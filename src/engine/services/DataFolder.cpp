/*
 * Picks the folder for written files: the override if one is set, else the first environment
 * variable that is not empty, else a temporary folder. The choice is made anew on each call, so a
 * new override takes effect at once.
 */
#include "engine/services/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace tarn {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path FromEnvironment() {
    if (const char* dir = std::getenv("TARNHOLLOW_DATA_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tarnhollow";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tarnhollow";
    }
    return std::filesystem::temp_directory_path() / "tarnhollow";
}

}  // namespace

std::filesystem::path DataFolder() {
    std::filesystem::path folder = Override().empty() ? FromEnvironment() : Override();
    std::error_code ignored;
    // With an error code, a failed creation does not throw; the path is returned either way.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void SetDataFolderOverride(const std::filesystem::path& folder) {
    Override() = folder;
}

}  // namespace tarn
