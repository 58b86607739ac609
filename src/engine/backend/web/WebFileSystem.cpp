/*
 * Works on the files in the page's memory and copies each successful change under the kept folder
 * to the browser's storage. Reads and listings are answered from memory alone. Writing, closing a
 * stream, removing and moving all act on memory first and then go through Store, which reads the
 * file back and hands its whole content to the page.
 */
#include "engine/backend/web/WebFileSystem.h"

#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

extern "C" {
// WebBridge.js: one storage transaction that deletes `removed` (when not empty) and stores
// `size` bytes under `key` (when not empty).
void tw_store_change(const char* removed, const char* key, const char* bytes, int size);
}

namespace tarn {

namespace {

// Purely a matter of text after the current folder is put in front: "." and ".." are folded away
// without following links, so one file named in two such ways gets one storage key.
std::filesystem::path Absolute(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::absolute(file, ignored).lexically_normal();
}

// Nothing is waited for: no other thread of the page writes.
class PageLock : public IFolderLock {};

// Stores its file once it is closed.
class StoredOutputFile : public IOutputFile {
  public:
    StoredOutputFile(std::unique_ptr<IOutputFile> file, std::function<void()> store)
        : _file(std::move(file)), _store(std::move(store)) {}
    ~StoredOutputFile() override { Close(); }
    bool Write(std::string_view bytes) override { return _file->Write(bytes); }
    // The file is closed before it is stored, because storing reads it back and needs the bytes
    // that were still buffered. The callback is taken out as it is called, so the destructor's
    // second Close stores nothing again. The result tells of the file in memory only.
    bool Close() override {
        const bool closed = _file->Close();
        if (_store) {
            std::exchange(_store, nullptr)();
        }
        return closed;
    }
    std::error_code Error() const override { return _file->Error(); }

  private:
    std::unique_ptr<IOutputFile> _file;
    std::function<void()> _store;
};

}  // namespace

WebFileSystem::WebFileSystem(std::filesystem::path keptFolder) : _kept(Absolute(keptFolder)) {}

std::optional<std::string> WebFileSystem::StorageKey(const std::filesystem::path& file) const {
    const std::filesystem::path absolute = Absolute(file);
    const std::filesystem::path inside = absolute.lexically_relative(_kept);
    // With "/data" kept, "/data/saves/a" is "saves/a" from there and has a key. "/tmp/a" begins
    // with ".." and the folder itself is ".", so neither has one. Whole path parts are compared,
    // so a name such as "..a" inside the folder still counts as inside.
    if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") {
        return std::nullopt;
    }
    return absolute.string();
}

std::optional<std::string> WebFileSystem::ReadWhole(const std::filesystem::path& file,
                                                    std::size_t maxBytes) {
    return _memory.ReadWhole(file, maxBytes);
}

void WebFileSystem::WriteWhole(const std::filesystem::path& file, std::string_view text,
                               std::optional<WriteFault> fault) {
    // If this throws, Store is not reached and the storage keeps the content it had.
    _memory.WriteWhole(file, text, fault);
    Store(std::nullopt, StorageKey(file));
}

bool WebFileSystem::IsTemporaryOf(const std::filesystem::path& file, std::string_view name) {
    return _memory.IsTemporaryOf(file, name);
}

std::unique_ptr<IOutputFile> WebFileSystem::OpenForWriting(const std::filesystem::path& file,
                                                           OpenMode mode, std::error_code& error) {
    std::unique_ptr<IOutputFile> opened = _memory.OpenForWriting(file, mode, error);
    const std::optional<std::string> key = StorageKey(file);
    if (!opened || !key) {
        return opened;
    }
    // The callback holds `this`, so the file system must outlive the streams it opened for kept
    // files.
    return std::make_unique<StoredOutputFile>(std::move(opened),
                                              [this, key] { Store(std::nullopt, key); });
}

std::unique_ptr<IFolderLock> WebFileSystem::LockFolder(const std::filesystem::path&) {
    return std::make_unique<PageLock>();
}

std::vector<std::string> WebFileSystem::ListFolder(const std::filesystem::path& folder) {
    return _memory.ListFolder(folder);
}

bool WebFileSystem::Remove(const std::filesystem::path& file) {
    if (!_memory.Remove(file)) {
        return false;
    }
    Store(StorageKey(file), std::nullopt);
    return true;
}

void WebFileSystem::MoveAside(const std::filesystem::path& file,
                              const std::filesystem::path& newName) {
    _memory.MoveAside(file, newName);
    // Both names go in one call. A move out of the kept folder has no new key and only removes; a
    // move into it has no old key and only stores.
    Store(StorageKey(file), StorageKey(newName));
}

void WebFileSystem::Store(const std::optional<std::string>& removed,
                          const std::optional<std::string>& file) {
    if (!removed && !file) {
        return;
    }
    std::optional<std::string> bytes;
    if (file) {
        try {
            // The largest size_t stands for no limit on the size.
            bytes = _memory.ReadWhole(*file, std::size_t(-1));
        } catch (const FileError&) {
            // Not a regular file (a folder moved aside): only the old name goes.
        }
    }
    // An empty key means nothing to store. An empty file is different: it keeps its key and is
    // stored with size 0. The size is passed along because the bytes may contain zeros.
    tw_store_change(removed ? removed->c_str() : "", bytes ? file->c_str() : "",
                    bytes ? bytes->data() : "", bytes ? static_cast<int>(bytes->size()) : 0);
}

}  // namespace tarn

// From the page's console (and its tests): a file written whole the way the game writes its
// saves; 0 with the reason on the console when it cannot be written.
extern "C" EMSCRIPTEN_KEEPALIVE int tarn_web_write_file(const char* file, const char* text) {
    try {
        tarn::CurrentFileSystem().WriteWhole(file, std::string_view(text, std::strlen(text)),
                                             std::nullopt);
        return 1;
    } catch (const tarn::FileError& e) {
        std::fprintf(stderr, "tarnhollow: %s\n", e.what());
        return 0;
    }
}
