#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/services/PrefsStore.h"

namespace tarn {

// The preferences kept in one JSON file, by default "prefs.json" in the data folder:
//   {"float": {"volume": 0.5}, "int": {"last_completed_level": 3}, "text": {"rate_me": "True"}}
// The file is read when the store opens and rewritten as a whole at every flush that has
// something new to write, atomically (see Files::WriteText), so a crash leaves either the old
// or the new preferences.
//
// Several copies of the game may share the file. A flush holds the folder's lock, reads the
// file again and writes it back with only what this copy changed since it read or last wrote
// it: a copy that never touched a key leaves whatever another copy put there. A changed key
// takes this copy's value, the latest, except the keys merged by maximum (progress), which
// keep the larger of the two integers.
//
// A missing file is an empty store. A file that cannot be parsed (numbers beyond a double's
// range and nesting deeper than MaxJsonFileDepth included) or has another shape is
// reported in the log as an error naming the file and the place (line and column, or the
// entry), moved aside as "<name>.corrupt-<yyyyMMdd-HHmmss>" and replaced by an empty store,
// so the player's old file is never overwritten unseen. A file that is there but cannot be
// read, or cannot be moved aside, is left alone: the store then runs in memory and refuses
// to flush over it.
class FilePrefsStore : public PrefsStoreBase {
  public:
    static constexpr const char* DefaultFileName = "prefs.json";

    explicit FilePrefsStore(std::filesystem::path file);
    // The store of the data folder.
    static std::shared_ptr<FilePrefsStore> OpenInDataFolder(
        std::string_view name = DefaultFileName);

    bool Flush() override;
    bool LastFlushFailed() const override { return _lastFlushFailed; }

    // The integer under `key` only ever grows: a flush keeps the larger of this copy's value
    // and the one in the file.
    void MergeByMaximum(std::string key);

    const std::filesystem::path& File() const { return _file; }
    // Where a corrupt file was moved when the store opened.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return _setAside; }

    // The file text for a set of entries, and back; Parse throws std::runtime_error naming
    // the place of the first fault.
    static std::string Render(const PrefsEntries& entries);
    static PrefsEntries Parse(std::string_view text);

  private:
    void Open();
    bool WriteChanges();
    // The file's entries now, with a damaged file moved aside; false when it cannot be read.
    bool ReadCurrent(PrefsEntries& entries);
    std::string SetAside(const std::string& fault);

    std::filesystem::path _file;
    std::optional<std::filesystem::path> _setAside;
    bool _writable = true;
    bool _lastFlushFailed = false;
    // Each key as this copy last read it from the file or wrote it there: what differs from
    // it is this copy's own change.
    PrefsEntries _base;
    std::set<std::string, std::less<>> _byMaximum;
};

}  // namespace tarn
