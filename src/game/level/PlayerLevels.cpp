#include "game/level/PlayerLevels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/backend/FileSystem.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"
#include "game/level/FileSaver.h"
#include "game/level/LevelFile.h"

namespace tarn {

namespace {

constexpr std::string_view kExtension = ".json";

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool HasLevelExtension(std::string_view name) {
    return name.size() > kExtension.size() && Lower(name).ends_with(kExtension);
}

// The file's text with the level reader's limits; a MapFormatError names what is wrong.
std::string ReadLevelText(const std::filesystem::path& file) {
    return LevelFile::ReadText(file);
}

// A reader's error without the file's path in front: the list names the file already.
std::string WithoutSource(const MapFormatError& e) {
    if (e.Place().empty()) {
        return e.Problem();
    }
    return e.Place() + ": " + e.Problem();
}

int Tiles(float extent) {
    return extent > 0.0f && extent < 1e6f ? static_cast<int>(std::lround(extent)) : 0;
}

}  // namespace

bool PlayerLevels::IsLevelFileName(std::string_view fileName) {
    return HasLevelExtension(fileName) && FileSaver::CheckName(fileName).empty();
}

std::filesystem::path PlayerLevels::PathOf(const std::string& fileName) {
    return Files::InDataFolder(fileName);
}

std::string PlayerLevels::RecordKey(std::string_view fileName, std::string_view content) {
    // FNV-1a, 64 bits: a digest that stays the same on every platform and every run.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : content) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(fileName) + "#" + digest;
}

std::string PlayerLevels::RecordKeyOf(const std::string& fileName) {
    try {
        return RecordKey(fileName, ReadLevelText(PathOf(fileName)));
    } catch (const std::exception&) {
        return {};  // a MapFormatError or a file the system refuses: the level cannot be played
    }
}

PlayerLevel PlayerLevels::Read(const std::string& fileName) {
    PlayerLevel level;
    level.fileName = fileName;
    try {
        const std::filesystem::path file = PathOf(fileName);
        const std::string text = ReadLevelText(file);
        const MapInformation info = LevelFile::Parse(text, fileName);
        level.width = Tiles(info.size.x);
        level.height = Tiles(info.size.y);
        level.objects = static_cast<int>(info.MapObjectInformations().size());
        level.recordKey = RecordKey(fileName, text);
        level.best = LevelRecords::Shared().Best(level.recordKey);
    } catch (const MapFormatError& e) {
        level.damaged = true;
        level.error = WithoutSource(e);
    } catch (const std::exception& e) {
        level.damaged = true;
        level.error = e.what();
    }
    return level;
}

std::vector<PlayerLevel> PlayerLevels::List() {
    std::vector<std::string> names;
    try {
        names = CurrentFileSystem().ListFolder(DataFolder());
    } catch (const FileError&) {
        return {};  // no data folder yet: no levels of one's own yet
    }
    std::erase_if(names, [](const std::string& name) { return !IsLevelFileName(name); });
    // By the names the list shows (without ".json"), so "tower" comes before "tower-2".
    auto key = [](const std::string& name) {
        return Lower(std::string_view(name).substr(0, name.size() - kExtension.size()));
    };
    std::sort(names.begin(), names.end(), [&key](const std::string& a, const std::string& b) {
        const std::string ka = key(a), kb = key(b);
        return ka != kb ? ka < kb : a < b;
    });
    std::vector<PlayerLevel> levels;
    levels.reserve(names.size());
    for (const std::string& name : names) {
        levels.push_back(Read(name));
    }
    return levels;
}

PlayerLevels::CopyResult PlayerLevels::CopyIn(const std::filesystem::path& source) {
    CopyResult result;
    result.fileName = source.filename().string();
    if (std::string refused = FileSaver::CheckName(result.fileName); !refused.empty()) {
        result.message = refused;
        return result;
    }
    if (!HasLevelExtension(result.fileName)) {
        result.message = "\"" + result.fileName + "\" is not a level file (*.json)";
        return result;
    }
    try {
        const std::string text = ReadLevelText(source);
        LevelFile::Parse(text, result.fileName);  // only levels come in
        std::vector<std::string> taken;
        try {
            for (const std::string& other : CurrentFileSystem().ListFolder(DataFolder())) {
                taken.push_back(Lower(other));
            }
        } catch (const FileError&) {
        }
        auto isTaken = [&taken](const std::string& name) {
            return std::find(taken.begin(), taken.end(), Lower(name)) != taken.end();
        };
        std::string name = result.fileName;
        const std::string stem = name.substr(0, name.size() - kExtension.size());
        const std::string extension = name.substr(stem.size());
        for (int n = 2; isTaken(name); ++n) {
            name = stem + "-" + std::to_string(n) + extension;
        }
        CurrentFileSystem().WriteWhole(PathOf(name), text);
        result.fileName = name;
        result.copied = true;
    } catch (const MapFormatError& e) {
        result.message = WithoutSource(e);
    } catch (const std::exception& e) {
        result.message = e.what();
    }
    return result;
}

bool PlayerLevels::Remove(const std::string& fileName) {
    if (!IsLevelFileName(fileName)) {
        throw std::invalid_argument("\"" + fileName + "\" is not a level file of the data folder");
    }
    const bool deleted = Files::Delete(PathOf(fileName));
    // The times won on it go with it: a new level saved under the name starts without them.
    LevelRecords::Shared().ForgetPlayerLevel(fileName);
    return deleted;
}

}  // namespace tarn
