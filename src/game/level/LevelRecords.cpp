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

void LevelRecords::Load() {
    std::string path = _fileName;
    try {
        FileStorage storage(_fileName);
        path = storage.FilePath();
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
        _best = std::move(best);
    } catch (const std::exception& e) {
        _damaged = true;
        _best.clear();
        std::string what = e.what();
        if (what.rfind(path, 0) != 0) {
            what = path + ": " + what;
        }
        Log::Error("Level records cannot be read: " + what + "; the game goes on without them");
    }
}

void LevelRecords::Save() {
    try {
        FileStorage storage(_fileName);
        if (_damaged && storage.IsExists()) {
            std::filesystem::path damaged = storage.FilePath() + ".damaged";
            std::filesystem::rename(storage.FilePath(), damaged);
            Log::Warning("The damaged level records are kept as " + damaged.string());
        }
        _damaged = false;
        std::map<std::int32_t, std::int32_t> frames;
        std::map<std::int32_t, std::int32_t> millis;
        for (const auto& [level, time] : _best) {
            frames[level] = time.frames;
            millis[level] = Milliseconds(time.seconds);
        }
        storage.SaveDictionary(kFrames, frames, false);
        storage.SaveDictionary(kMilliseconds, millis, true);
    } catch (const std::exception& e) {
        Log::Error(std::string("Level records cannot be saved: ") + e.what());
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
    if (it != _best.end()) {
        const LevelTime& old = it->second;
        if (time.seconds > old.seconds ||
            (time.seconds == old.seconds && time.frames >= old.frames)) {
            return false;
        }
    }
    _best[level] = time;
    Save();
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
