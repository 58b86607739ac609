/*
 * Forwards whole-file reads, writes, moves and deletions to the current file system, adding name
 * checks, numbered fallback names and nested folder locks. Two function-local statics carry state
 * between calls: the armed write fault, which the next write consumes, and the table of held
 * locks, which FolderLock objects share by normalized path.
 */
#include "engine/services/Files.h"

#include <map>

#include "engine/services/DataFolder.h"

namespace tarn {

namespace Files {

namespace {

std::optional<WriteFault>& ArmedFault() {
    static std::optional<WriteFault> fault;
    return fault;
}

}  // namespace

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> ReadText(const std::filesystem::path& file, std::size_t maxBytes) {
    return CurrentFileSystem().ReadWhole(file, maxBytes);
}

void SetWriteFaultForTests(std::optional<WriteFault> fault) {
    ArmedFault() = fault;
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::optional<WriteFault> fault = ArmedFault();
    // Disarmed before the write, so that a write that throws does not leave the fault armed for
    // the following one.
    ArmedFault().reset();
    CurrentFileSystem().WriteWhole(file, text, fault);
}

std::vector<std::filesystem::path> TemporariesOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A bare name has an empty parent path; its folder is the current one.
    if (folder.empty()) {
        folder = ".";
    }
    std::vector<std::filesystem::path> found;
    for (const std::string& name : CurrentFileSystem().ListFolder(folder)) {
        if (CurrentFileSystem().IsTemporaryOf(file, name)) {
            found.push_back(folder / name);
        }
    }
    return found;
}

std::unique_ptr<IOutputFile> OpenForWriting(const std::filesystem::path& file,
                                            IFileSystem::OpenMode mode, std::error_code& error) {
    return CurrentFileSystem().OpenForWriting(file, mode, error);
}

namespace {
struct HeldLock {
    int depth = 0;
    std::unique_ptr<IFolderLock> lock;
};
std::map<std::filesystem::path, HeldLock>& HeldLocks() {
    static std::map<std::filesystem::path, HeldLock> held;
    return held;
}
}  // namespace

// Normalizing makes "saves/./a" and "saves/a" one key, so both share a lock. The comparison is
// purely lexical: links are not resolved.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : _folder(folder.empty() ? std::filesystem::path(".") : folder.lexically_normal()) {
    HeldLock& held = HeldLocks()[_folder];
    if (held.depth == 0) {
        try {
            held.lock = CurrentFileSystem().LockFolder(_folder);
        } catch (...) {
            // The lookup has already inserted an entry of depth 0, and no destructor runs after a
            // throwing constructor, so it is removed here.
            HeldLocks().erase(_folder);
            throw;
        }
    }
    ++held.depth;
}

FolderLock::~FolderLock() {
    auto it = HeldLocks().find(_folder);
    // Two nested holds count 2, 1, 0; erasing the entry at 0 destroys the lock it owns.
    if (it != HeldLocks().end() && --it->second.depth == 0) {
        HeldLocks().erase(it);
    }
}

std::filesystem::path MoveAside(const std::filesystem::path& file,
                                const std::filesystem::path& wanted) {
    std::filesystem::path candidate = wanted;
    // n is the suffix to try next: `wanted` itself is tried at n = 2, "-2" at n = 3, and "-10000"
    // last, at n = 10001.
    for (int n = 2;; ++n) {
        try {
            CurrentFileSystem().MoveAside(file, candidate);
            return candidate;
        } catch (const FileError& e) {
            // A folder with ten thousand damaged copies is not searched any further.
            if (e.Code() != std::errc::file_exists || n > 10000) {
                throw;
            }
        }
        candidate = wanted;
        candidate += "-" + std::to_string(n);
    }
}

bool Delete(const std::filesystem::path& file) {
    return CurrentFileSystem().Remove(file);
}

bool IsSafeName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set of refused characters.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path InDataFolder(std::string_view name) {
    if (!IsSafeName(name)) {
        throw FileError(std::filesystem::path(std::string(name)),
                        std::make_error_code(std::errc::invalid_argument),
                        "refused file name \"" + std::string(name) +
                            "\": a data file name must not be empty, \".\" or \"..\", nor "
                            "contain \"/\" or \"\\\"");
    }
    return DataFolder() / std::string(name);
}

}  // namespace Files

}  // namespace tarn
