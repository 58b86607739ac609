/*
 * Gives a fuzzer program its entry by name, turns a failed check into a thrown Finding, and owns
 * the scratch folder the entries write to. FindTarget walks the same table that Targets hands out,
 * comparing whole names. The folder is made on the first call of ScratchFolder, which also
 * registers its removal at exit.
 */
#include <array>
#include <cstdlib>
#include <system_error>

#include "FuzzEntries.h"

namespace tarn::fuzz {

namespace {

constexpr std::array kTargets = {
    Target{"level_file", &LevelFileEntry},      Target{"level_text", &LevelTextEntry},
    Target{"prefs_text", &PrefsTextEntry},      Target{"prefs_file", &PrefsFileEntry},
    Target{"file_storage", &FileStorageEntry},  Target{"replay", &ReplayEntry},
    Target{"localization", &LocalizationEntry}, Target{"json_text", &JsonTextEntry},
};

void RemoveScratch() {
    // An exception leaving an exit handler would end the process through std::terminate, so a
    // failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

void Expect(bool holds, const std::string& what) {
    if (!holds) {
        throw Finding(what);
    }
}

std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets) {
        if (name == target.name) {
            return &target;
        }
    }
    return nullptr;
}

const std::filesystem::path& ScratchFolder() {
    // Kept for the whole process (never destroyed), so that it is still there when the
    // exit handler removes the folder.
    static const std::filesystem::path* folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarn-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer, so `pattern` holds the real path
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        }
        return new std::filesystem::path(pattern);
    }();
    static const bool removedAtExit = std::atexit(&RemoveScratch) == 0;
    (void)removedAtExit;
    return *folder;
}

}  // namespace tarn::fuzz
