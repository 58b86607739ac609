/*
 * Picks the folder afresh on each call, from the program's override or else the environment, and
 * tries to create it before handing it out.
 */
#include "engine/services/DataFolder.h"

#include <system_error>

#include "engine/backend/PlatformServices.h"

namespace tarn {

namespace {

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed path.
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path FromEnvironment() {
    if (auto dir = IPlatformServices::Environment("TARNHOLLOW_DATA_DIR")) {
        return *dir;
    }
    if (auto xdg = IPlatformServices::Environment("XDG_DATA_HOME")) {
        return std::filesystem::path(*xdg) / "tarnhollow";
    }
    if (auto home = IPlatformServices::Environment("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "tarnhollow";
    }
    return std::filesystem::path(IPlatformServices::Environment("TMPDIR").value_or("/tmp")) /
           "tarnhollow";
}

}  // namespace

std::filesystem::path DataFolder() {
    std::filesystem::path folder = Override().empty() ? FromEnvironment() : Override();
    // A failed creation is not reported: the path is returned all the same.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void SetDataFolderOverride(const std::filesystem::path& folder) {
    Override() = folder;
}

}  // namespace tarn
