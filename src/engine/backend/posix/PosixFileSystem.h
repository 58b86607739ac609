#pragma once

#include "engine/backend/FileSystem.h"

namespace tarn {

// The file primitives on a POSIX system (the desktop and headless backends): temporary files
// made with O_EXCL|O_NOFOLLOW under a unique name, rename, fsync, and flock for the folder
// lock, unlink to delete.
class PosixFileSystem : public IFileSystem {
  public:
    std::optional<std::string> ReadWhole(const std::filesystem::path& file,
                                         std::size_t maxBytes) override;
    void WriteWhole(const std::filesystem::path& file, std::string_view text,
                    std::optional<WriteFault> fault) override;
    bool IsTemporaryOf(const std::filesystem::path& file, std::string_view name) override;
    std::unique_ptr<IOutputFile> OpenForWriting(const std::filesystem::path& file, OpenMode mode,
                                                std::error_code& error) override;
    std::unique_ptr<IFolderLock> LockFolder(const std::filesystem::path& folder) override;
    std::vector<std::string> ListFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& file) override;
    // renameat2's RENAME_NOREPLACE; where a file system lacks it, a hard link under the new
    // name (refused when the name is taken) and the old name unlinked.
    void MoveAside(const std::filesystem::path& file,
                   const std::filesystem::path& newName) override;
};

}  // namespace tarn
