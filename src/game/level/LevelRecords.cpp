/*
 * Keeps the best times in two maps, one keyed by level number and one by text key, and shares the
 * work between them through templates that take the key type. The constructor fills both maps from
 * the storage file, or leaves both empty when reading throws. A new best goes into its map first
 * and then through Save, which reads the file again under the folder's lock, merges it with this
 * run's maps and writes the result. Deleting a player level takes the same path with a filter that
 * drops its keys. Screens share one instance, rebuilt when the data folder changes.
 */
#include "game/level/LevelRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/storage/FileStorage.h"
#include "engine/base/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"

namespace tarn {

namespace {

constexpr const char* kFrames = "bestFrames";
constexpr const char* kMilliseconds = "bestMilliseconds";

// Rounds to the nearest whole millisecond, so 25.3333 seconds becomes 25333.
std::int32_t Milliseconds(double seconds) {
    return static_cast<std::int32_t>(std::llround(seconds * 1000.0));
}

}  // namespace

LevelRecords::LevelRecords(std::string fileName) : _fileName(std::move(fileName)) {
    Load();
}

namespace {

constexpr const char* kPlayerFrames = "playerBestFrames";
constexpr const char* kPlayerMilliseconds = "playerBestMilliseconds";

// The two overloads let ReadKind word its error for either key type.
std::string KeyText(int level) {
    return "level " + std::to_string(level);
}

std::string KeyText(const std::string& key) {
    return "player level " + key;
}

// One kind of records from the loaded storage file; throws for records that are damaged.
template <class Key>
std::map<Key, LevelTime> ReadKind(FileStorage& storage, const char* framesId,
                                  const char* millisId) {
    std::map<Key, std::int32_t> frames;
    std::map<Key, std::int32_t> millis;
    storage.LoadDictionary(framesId, frames);
    storage.LoadDictionary(millisId, millis);
    std::map<Key, LevelTime> best;
    for (const auto& [key, count] : frames) {
        auto ms = millis.find(key);
        // One bad entry rejects the whole file: a frame count of 1520 without a matching time
        // throws, as does a count of 0 or a negative time.
        if (ms == millis.end() || count <= 0 || ms->second < 0) {
            throw FormatError("the record of " + KeyText(key) + " is incomplete or out of range");
        }
        // The same division as in RecordIn, so equal milliseconds give exactly equal doubles and
        // Beats can compare them with ==.
        best[key] = {count, ms->second / 1000.0};
    }
    return best;
}

struct Records {
    std::map<int, LevelTime> levels;
    std::map<std::string, LevelTime> playerLevels;
};

// The records in the storage file; throws for a file that is damaged.
Records ReadRecords(FileStorage& storage) {
    storage.Load();
    return {ReadKind<std::int32_t>(storage, kFrames, kMilliseconds),
            ReadKind<std::string>(storage, kPlayerFrames, kPlayerMilliseconds)};
}

// Keeps the better time of every key of `theirs` in `mine`.
template <class Key>
void MergeBest(std::map<Key, LevelTime>& mine, const std::map<Key, LevelTime>& theirs) {
    // On a tie the entry already in `mine` stays, because Beats is strict.
    for (const auto& [key, time] : theirs) {
        auto it = mine.find(key);
        if (it == mine.end() || time.Beats(it->second)) {
            mine[key] = time;
        }
    }
}

// Splits each time into two dictionaries under the same keys, the form ReadKind joins again.
// `flush` goes only with the second, so a flush could never leave the frames without their times.
template <class Key>
void SaveKind(FileStorage& storage, const std::map<Key, LevelTime>& best, const char* framesId,
              const char* millisId, bool flush) {
    std::map<Key, std::int32_t> frames;
    std::map<Key, std::int32_t> millis;
    for (const auto& [key, time] : best) {
        frames[key] = time.frames;
        millis[key] = Milliseconds(time.seconds);
    }
    storage.SaveDictionary(framesId, frames, false);
    storage.SaveDictionary(millisId, millis, flush);
}

// Puts the path in front of the message unless the message already begins with it, so the log
// doesn't name the file twice.
std::string Explained(const std::exception& e, const std::string& path) {
    std::string what = e.what();
    if (what.rfind(path, 0) != 0) {
        what = path + ": " + what;
    }
    return what;
}

}  // namespace

bool LevelTime::Beats(const LevelTime& other) const {
    return seconds < other.seconds || (seconds == other.seconds && frames < other.frames);
}

// Both kinds are read into a local first, so a fault in either leaves no half-filled maps. `path`
// starts as the bare file name so the log has a name even if opening the storage throws.
void LevelRecords::Load() {
    std::string path = _fileName;
    try {
        FileStorage storage(_fileName);
        path = storage.FilePath();
        Records records = ReadRecords(storage);
        _best = std::move(records.levels);
        _playerBest = std::move(records.playerLevels);
    } catch (const std::exception& e) {
        _damaged = true;
        _best.clear();
        _playerBest.clear();
        Log::Error("Level records cannot be read: " + Explained(e, path) +
                   "; the game goes on without them");
    }
}

bool LevelRecords::Save(const std::function<bool(const std::string&)>& forget) {
    try {
        FileStorage storage(_fileName);
        // Another copy of the game may have won levels since this one read the file: under
        // the folder's lock the file is read again and the best of both is written.
        Files::FolderLock lock(std::filesystem::path(storage.FilePath()).parent_path());
        // Works on copies: if anything below throws, this run's maps stay as they were.
        Records merged{_best, _playerBest};
        bool movedAside = false;
        try {
            Records theirs = ReadRecords(storage);
            MergeBest(merged.levels, theirs.levels);
            MergeBest(merged.playerLevels, theirs.playerLevels);
        } catch (const FileError&) {
            // Must come before the general handler, which would move the file aside as damaged.
            // The outer handler logs the error and returns false.
            throw;  // not readable: nothing is written over it
        } catch (const std::exception& e) {
            // Damaged: kept under a name of its own, never over an older damaged copy.
            const std::filesystem::path damaged = Files::MoveAside(
                storage.FilePath(), std::filesystem::path(storage.FilePath() + ".damaged"));
            Log::Warning("The damaged level records (" + Explained(e, storage.FilePath()) +
                         ") are kept as " + damaged.string());
            movedAside = true;
        }
        // The filter runs on the merged map, so it also drops keys that came only from the file.
        // After a move aside the write goes ahead even with nothing dropped, since no file is left
        // under the usual name.
        if (forget &&
            std::erase_if(merged.playerLevels,
                          [&forget](const auto& entry) { return forget(entry.first); }) == 0 &&
            !movedAside) {
            return true;  // nothing of it in the file: the file stays as it is
        }
        _damaged = false;
        // The player dictionaries are skipped below when empty, so what was read from the file
        // must not linger here once the last player level is forgotten.
        storage.Clear();
        SaveKind(storage, merged.levels, kFrames, kMilliseconds, false);
        if (!merged.playerLevels.empty()) {
            SaveKind(storage, merged.playerLevels, kPlayerFrames, kPlayerMilliseconds, false);
        }
        storage.Save();
        // Taken over only after the write succeeded; from here on this run also knows the better
        // times found in the file.
        _best = std::move(merged.levels);
        _playerBest = std::move(merged.playerLevels);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Level records cannot be saved: ") + e.what());
        return false;
    }
}

// A change of data folder replaces the instance, so a reference from an earlier call must not be
// kept across it.
LevelRecords& LevelRecords::Shared() {
    static std::unique_ptr<LevelRecords> shared;
    static std::filesystem::path folder;
    const std::filesystem::path now = DataFolder();
    if (!shared || folder != now) {
        shared = std::make_unique<LevelRecords>();
        folder = now;
    }
    return *shared;
}

// Rounds to hundredths before splitting, so the carry reaches the minutes: 59.999 gives 6000
// hundredths and "1:00.00", not "0:60.00". Negative times show as "0:00.00".
std::string LevelRecords::FormatTime(double seconds) {
    const long long hundredths = std::max(0LL, std::llround(seconds * 100.0));
    const long long minutes = hundredths / 6000;
    const long long rest = hundredths % 6000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", minutes, rest / 100, rest % 100);
    return text;
}

template <class Key>
bool LevelRecords::RecordIn(std::map<Key, LevelTime>& best, const Key& key, int frames, float dt) {
    // Written as a negation so that a NaN `dt` is refused too.
    if (frames <= 0 || !(dt > 0.0f)) {
        return false;
    }
    // Stored in milliseconds; compared as stored, so a record read back is never beaten by
    // the same time.
    LevelTime time{frames, Milliseconds(double(frames) * double(dt)) / 1000.0};
    auto it = best.find(key);
    if (it != best.end() && !time.Beats(it->second)) {
        return false;
    }
    best[key] = time;
    // A failed write doesn't undo the new best: it stays in the map, the caller still gets true,
    // and only the flag tells.
    _saveFailed = !Save();
    return true;
}

bool LevelRecords::Record(int level, int frames, float dt) {
    return RecordIn(_best, level, frames, dt);
}

bool LevelRecords::Record(const std::string& playerLevel, int frames, float dt) {
    return RecordIn(_playerBest, playerLevel, frames, dt);
}

bool LevelRecords::ForgetPlayerLevel(const std::string& fileName) {
    // A key is the file name, '#' and a digest without one.
    auto ofTheFile = [&fileName](const std::string& key) {
        // Searches from the end because a file name may itself contain '#': "a#b#12" belongs to
        // "a#b".
        const std::size_t hash = key.rfind('#');
        return hash != std::string::npos && std::string_view(key).substr(0, hash) == fileName;
    };
    // Erased here first, so the times are gone for this run even if Save fails, and Save's count
    // of dropped keys reflects only what the file held.
    std::erase_if(_playerBest, [&ofTheFile](const auto& entry) { return ofTheFile(entry.first); });
    return Save(ofTheFile);
}

namespace {

// Returns a copy, so the result stays valid when a later record changes the map.
template <class Key>
std::optional<LevelTime> Find(const std::map<Key, LevelTime>& best, const Key& key) {
    auto it = best.find(key);
    if (it == best.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace

std::optional<LevelTime> LevelRecords::Best(int level) const {
    return Find(_best, level);
}

std::optional<LevelTime> LevelRecords::Best(const std::string& playerLevel) const {
    return Find(_playerBest, playerLevel);
}

}  // namespace tarn
