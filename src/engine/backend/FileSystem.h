#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Errors.h"

namespace tarn {

// The steps of a whole-file write, for tests that make one of them fail.
enum class WriteStep { CreateTemporary, WriteTemporary, SyncTemporary, Rename, SyncFolder };

struct WriteFault {
    WriteStep step = WriteStep::Rename;
    // false: the step fails as a disk error would, and the write cleans up and throws.
    // true: the process "dies" just before the step: nothing is cleaned up (the temporary
    // file may stay behind), and the write throws.
    bool crash = false;
    // The error the failing step reports (EIO when 0).
    int error = 0;
};

// A file open for writing as a stream of bytes (a trace, the log). Every write and the close
// say whether the bytes reached the file; after a failure the file stays failed.
class IOutputFile {
  public:
    virtual ~IOutputFile() = default;
    virtual bool Write(std::string_view bytes) = 0;
    // Closes the file; false when it or any write before failed.
    virtual bool Close() = 0;
    // The first failure, or no error.
    virtual std::error_code Error() const = 0;
};

// Held while one copy of the game reads, merges and writes its files in a folder; other
// copies wait for it. Released when destroyed.
class IFolderLock {
  public:
    virtual ~IFolderLock() = default;
};

// The file primitives the game's saved data needs, supplied by each platform. No link is
// ever followed when writing: a link where a file is written is replaced or refused, never
// written through.
class IFileSystem {
  public:
    virtual ~IFileSystem() = default;

    // A regular file's whole content, at most `maxBytes` long (links to one are read).
    // Nothing when there is no such file. Throws FileError when the file cannot be read,
    // is not a regular file (a folder, a device, a pipe), or is longer than maxBytes
    // (std::errc::file_too_large).
    virtual std::optional<std::string> ReadWhole(const std::filesystem::path& file,
                                                 std::size_t maxBytes) = 0;

    // Replaces `file` so that a crash at any moment leaves either the old or the new content:
    // the text goes to a temporary file of a unique name beside it (created afresh, never
    // through a link), which is synced and renamed over the old file, then the folder is
    // synced. A link at `file` is replaced by the new file; a folder, device or pipe there is
    // refused. Temporary files that earlier writes of this file left behind (a copy of the
    // game that died mid-write) are removed. Throws FileError; on failure the old file is
    // untouched and this write's temporary file is removed.
    virtual void WriteWhole(const std::filesystem::path& file, std::string_view text,
                            std::optional<WriteFault> fault = std::nullopt) = 0;

    // Whether `name` is the name of a temporary file that WriteWhole uses for `file`.
    virtual bool IsTemporaryOf(const std::filesystem::path& file, std::string_view name) = 0;

    enum class OpenMode { Truncate, Append };
    // Opens `file` for writing, created when missing, without following a link there (a link
    // is refused). Null with `error` set when it cannot be opened.
    virtual std::unique_ptr<IOutputFile> OpenForWriting(const std::filesystem::path& file,
                                                        OpenMode mode, std::error_code& error) = 0;

    // Waits until no other process holds the folder's lock and takes it. Throws FileError
    // when the lock file cannot be made.
    virtual std::unique_ptr<IFolderLock> LockFolder(const std::filesystem::path& folder) = 0;

    // The names of the folder's entries ("." and ".." left out). Throws FileError.
    virtual std::vector<std::string> ListFolder(const std::filesystem::path& folder) = 0;

    // Deletes `file`; a link there is deleted itself, never what it points at. False when
    // nothing had that name. Throws FileError for a folder (std::errc::is_a_directory) or when
    // the system refuses.
    virtual bool Remove(const std::filesystem::path& file) = 0;

    // Gives `file` (a file or a link, moved as it is) the name `newName` in one step, only
    // while nothing, not even a dangling link, has that name: a damaged file is kept without
    // covering another. Throws FileError: std::errc::file_exists when the name is taken (the
    // file stays where it was), no_such_file_or_directory when there is no `file`.
    virtual void MoveAside(const std::filesystem::path& file,
                           const std::filesystem::path& newName) = 0;
};

// The file a platform keeps in a folder for LockFolder, where it needs one.
inline constexpr const char* FolderLockFileName = ".tarnhollow.lock";

// The file system of the platform in use: the POSIX one unless a backend installs its own.
IFileSystem& CurrentFileSystem();
// Installs `fileSystem` (not owned); null goes back to the POSIX one.
void InstallFileSystem(IFileSystem* fileSystem);

}  // namespace tarn
