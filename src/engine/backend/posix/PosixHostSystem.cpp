/*
 * Reads facts about the process from its environment and from /proc, and gives access to the host
 * system in use.
 */
#include "engine/backend/posix/PosixHostSystem.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/InstalledService.h"

namespace tarn {

std::optional<std::string> PosixHostSystem::Environment(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    // A variable set to nothing counts as unset, so Locale moves on to the next one.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

std::filesystem::path PosixHostSystem::ExecutablePath() const {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path means the link could not be read.
    return error ? std::filesystem::path() : exe;
}

std::string PosixHostSystem::Locale() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = Environment(variable);
        // With LC_ALL=C.UTF-8, LC_MESSAGES unset and LANG=de_DE.UTF-8 the result is de_DE.UTF-8.
        if (!value || *value == "C" || *value == "POSIX" || value->starts_with("C.")) {
            continue;
        }
        return *value;
    }
    return {};
}

IHostSystem& CurrentHostSystem() {
    return InstalledService<IHostSystem, PosixHostSystem>::Current();
}

void InstallHostSystem(IHostSystem* host) {
    InstalledService<IHostSystem, PosixHostSystem>::Install(host);
}

}  // namespace tarn
