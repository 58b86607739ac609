#include "game/level/LevelRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/storage/FileStorage.h"
#include "engine/base/Log.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"

namespace tarn {

namespace {

constexpr const char* kFrames = "bestFrames";
constexpr const char* kMilliseconds = "bestMilliseconds";

std::int32_t Milliseconds(double seconds) {
    return static_cast<std::int32_t>(std::llround(seconds * 1000.0));
}

}  // namespace

LevelRecords::LevelRecords(std::string fileName) : _fileName(std::move(fileName)) {
    Load();
}

namespace {

// The records in the storage file; throws for a file that is damaged.
std::map<int, LevelTime> ReadRecords(FileStorage& storage) {
    storage.Load();
    std::map<std::int32_t, std::int32_t> frames;
    std::map<std::int32_t, std::int32_t> millis;
    storage.LoadDictionary(kFrames, frames);
    storage.LoadDictionary(kMilliseconds, millis);
    std::map<int, LevelTime> best;
    for (const auto& [level, count] : frames) {
        auto ms = millis.find(level);
        if (ms == millis.end() || count <= 0 || ms->second < 0) {
            throw FormatError("the record of level " + std::to_string(level) +
                              " is incomplete or out of range");
        }
        best[level] = {count, ms->second / 1000.0};
    }
    return best;
}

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

void LevelRecords::Load() {
    std::string path = _fileName;
    try {
        FileStorage storage(_fileName);
        path = storage.FilePath();
        _best = ReadRecords(storage);
    } catch (const std::exception& e) {
        _damaged = true;
        _best.clear();
        Log::Error("Level records cannot be read: " + Explained(e, path) +
                   "; the game goes on without them");
    }
}

bool LevelRecords::Save() {
    try {
        FileStorage storage(_fileName);
        // Another copy of the game may have won levels since this one read the file: under
        // the folder's lock the file is read again and the best of both is written.
        Files::FolderLock lock(std::filesystem::path(storage.FilePath()).parent_path());
        std::map<int, LevelTime> merged = _best;
        try {
            for (const auto& [level, time] : ReadRecords(storage)) {
                auto mine = merged.find(level);
                if (mine == merged.end() || time.Beats(mine->second)) {
                    merged[level] = time;
                }
            }
        } catch (const FileError&) {
            throw;  // not readable: nothing is written over it
        } catch (const std::exception& e) {
            // Damaged: kept under a name of its own, never over an older damaged copy.
            const std::filesystem::path damaged = Files::MoveAside(
                storage.FilePath(), std::filesystem::path(storage.FilePath() + ".damaged"));
            Log::Warning("The damaged level records (" + Explained(e, storage.FilePath()) +
                         ") are kept as " + damaged.string());
        }
        _damaged = false;
        std::map<std::int32_t, std::int32_t> frames;
        std::map<std::int32_t, std::int32_t> millis;
        for (const auto& [level, time] : merged) {
            frames[level] = time.frames;
            millis[level] = Milliseconds(time.seconds);
        }
        storage.Clear();
        storage.SaveDictionary(kFrames, frames, false);
        storage.SaveDictionary(kMilliseconds, millis, true);
        _best = std::move(merged);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Level records cannot be saved: ") + e.what());
        return false;
    }
}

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

std::string LevelRecords::FormatTime(double seconds) {
    const long long hundredths = std::max(0LL, std::llround(seconds * 100.0));
    const long long minutes = hundredths / 6000;
    const long long rest = hundredths % 6000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", minutes, rest / 100, rest % 100);
    return text;
}

bool LevelRecords::Record(int level, int frames, float dt) {
    if (frames <= 0 || !(dt > 0.0f)) {
        return false;
    }
    // Stored in milliseconds; compared as stored, so a record read back is never beaten by
    // the same time.
    LevelTime time{frames, Milliseconds(double(frames) * double(dt)) / 1000.0};
    auto it = _best.find(level);
    if (it != _best.end() && !time.Beats(it->second)) {
        return false;
    }
    _best[level] = time;
    _saveFailed = !Save();
    return true;
}

std::optional<LevelTime> LevelRecords::Best(int level) const {
    auto it = _best.find(level);
    if (it == _best.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace tarn
