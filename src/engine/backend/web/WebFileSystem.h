#pragma once

#include <filesystem>

#include "engine/backend/FileSystem.h"
#include "engine/backend/posix/PosixFileSystem.h"

namespace tarn {

// The saved data in a browser. While the page runs, files live in its memory (the in-memory
// file system the C library works on), filled from the browser's storage before the game
// starts. Every change to a file under the kept folder is then written to the browser's
// IndexedDB as one transaction holding the file's whole new content (and, for a move, the
// removal of the old name): a transaction is applied whole or not at all, so a tab closed
// during a save keeps the old content or the new one, never part of either.
//
// A page runs on one thread, so its saves never overlap and the folder lock has nothing to
// wait for. A second tab of the page is the browser's second copy of the game: each tab tells
// the others about every file it stored, and they read that file again from the storage, so
// that a merge under the lock (the level records) starts from what the other tab saved.
class WebFileSystem : public IFileSystem {
  public:
    // `keptFolder`: the folder whose files are kept in the browser's storage (the data folder);
    // files elsewhere stay in the page's memory only.
    explicit WebFileSystem(std::filesystem::path keptFolder);

    std::optional<std::string> ReadWhole(const std::filesystem::path& file,
                                         std::size_t maxBytes) override;
    void WriteWhole(const std::filesystem::path& file, std::string_view text,
                    std::optional<WriteFault> fault) override;
    bool IsTemporaryOf(const std::filesystem::path& file, std::string_view name) override;
    // A stream's file is stored when it is closed.
    std::unique_ptr<IOutputFile> OpenForWriting(const std::filesystem::path& file, OpenMode mode,
                                                std::error_code& error) override;
    std::unique_ptr<IFolderLock> LockFolder(const std::filesystem::path& folder) override;
    std::vector<std::string> ListFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& file) override;
    void MoveAside(const std::filesystem::path& file,
                   const std::filesystem::path& newName) override;

    // The key a file is stored under: its absolute path; none for a file outside the kept
    // folder.
    std::optional<std::string> StorageKey(const std::filesystem::path& file) const;

  private:
    // One transaction: `removed` goes from the storage (when given) and `file` is stored with
    // its content in memory now (when given).
    void Store(const std::optional<std::string>& removed, const std::optional<std::string>& file);

    std::filesystem::path _kept;
    PosixFileSystem _memory;
};

}  // namespace tarn
