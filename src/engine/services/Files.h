#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/FileSystem.h"

namespace tarn {

// Whole-file text access for what the game keeps on disk (preferences, storage files,
// exported levels). Texts are bytes, UTF-8 by convention.
namespace Files {

// Whether a regular file (or a link to one) is there.
bool Exists(const std::filesystem::path& file);

// The longest file the game reads whole: 16 MiB.
inline constexpr std::size_t MaxFileBytes = std::size_t(16) << 20;

// The whole content; empty when there is no such file. Throws FileError when the file is
// there but cannot be read (a folder of that name, a device or pipe, no permission, a read
// error, more than maxBytes).
std::optional<std::string> ReadText(const std::filesystem::path& file,
                                    std::size_t maxBytes = MaxFileBytes);

// Replaces the file's content so that a crash at any moment leaves either the old or the new
// content, never writing through a link (see IFileSystem::WriteWhole). The folder must
// exist. Throws FileError; on failure the old file is untouched.
void WriteText(const std::filesystem::path& file, std::string_view text);

// The temporary files of WriteText for `file` that are in its folder now (left by a write
// that died).
std::vector<std::filesystem::path> TemporariesOf(const std::filesystem::path& file);

// Opens a file for writing as a stream, without following a link (see
// IFileSystem::OpenForWriting).
std::unique_ptr<IOutputFile> OpenForWriting(const std::filesystem::path& file,
                                            IFileSystem::OpenMode mode, std::error_code& error);

// Holds the lock of a folder while it lives: another copy of the game that saves there at
// the same time waits until this one has read, merged and written. Nested holds of one folder
// in one process share the one lock. Throws FileError when the lock cannot be taken.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    std::filesystem::path _folder;
};

// Moves `file` to `wanted`, or where that name is taken to the first free one of
// "<wanted>-2", "<wanted>-3", ..., never replacing anything: where a damaged file is kept
// without covering an older one. The name it got. Throws FileError when it cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file,
                                const std::filesystem::path& wanted);

// Deletes the file (a link itself, not what it points at); false when there was none. Throws
// FileError when it cannot be deleted (a folder of that name, no permission).
bool Delete(const std::filesystem::path& file);

// Whether a file name stays inside the folder it is meant for: not empty, not "." or "..",
// no "/" or "\" and no NUL character.
bool IsSafeName(std::string_view name);

// The path of a file in the data folder. Throws FileError (invalid_argument) for a name that
// is not safe, before anything is touched.
std::filesystem::path InDataFolder(std::string_view name);

using tarn::WriteFault;
using tarn::WriteStep;

// Arms a fault for the next WriteText only (an empty value disarms it).
void SetWriteFaultForTests(std::optional<WriteFault> fault);

}  // namespace Files

}  // namespace tarn
