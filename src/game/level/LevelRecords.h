#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tarn {

// A won level's time: the frames from the level's start to the win and their length.
struct LevelTime {
    int frames = 0;
    double seconds = 0.0;

    bool operator==(const LevelTime&) const = default;
    // Fewer seconds; at equal seconds, fewer frames.
    bool Beats(const LevelTime& other) const;
};

// The best time of every won level, kept in a storage file of the data folder:
//   {"bestFrames":{"keyType":"int","valueType":"int","data":[{"key":"3","value":"1520"}]},
//    "bestMilliseconds":{"keyType":"int","valueType":"int","data":[{"key":"3","value":"25333"}]}}
// The game's numbered levels go by their number; the levels players make go by a text key
// (PlayerLevels::RecordKey) in two dictionaries of their own, "playerBestFrames" and
// "playerBestMilliseconds", so the two kinds never meet. Times are stored in whole milliseconds, so
// the file reads the same under every language. A missing file means no records yet. A damaged one
// is reported in the log and the game goes on with no records; the next record moves the damaged
// file aside before writing a new one, as "<name>.damaged" or, when that is taken by an older one,
// "<name>.damaged-2" and so on, so nothing is lost. A file that cannot be written is reported and
// the records stay for this run. Copies of the game that run at once each merge their records into
// the file under the data folder's lock, so no copy's record is lost.
class LevelRecords {
  public:
    static constexpr const char* DefaultFileName = "level_records.json";

    explicit LevelRecords(std::string fileName = DefaultFileName);

    // A win of `level` after `frames` frames of `dt` seconds. True when it beats the level's
    // best (fewer seconds; at equal seconds, fewer frames) and became the new best.
    bool Record(int level, int frames, float dt);
    std::optional<LevelTime> Best(int level) const;
    const std::map<int, LevelTime>& All() const { return _best; }
    // The same for a level a player made.
    bool Record(const std::string& playerLevel, int frames, float dt);
    std::optional<LevelTime> Best(const std::string& playerLevel) const;
    // Forgets the best times of the player level kept in `fileName` (every content it has had)
    // once the file is deleted, here and in the file, under the folder's lock like a record,
    // so another copy's merge does not bring them back. The file is written only when it
    // held such a time. False when it could not be written (they are forgotten for this run).
    bool ForgetPlayerLevel(const std::string& fileName);

    // Whether the file was there but could not be read.
    bool WasDamaged() const { return _damaged; }
    // Whether the last new best could not be written to the file (it is kept for this run).
    bool SaveFailed() const { return _saveFailed; }

    // The records of the data folder, read once per run (and again when the data folder
    // changes), so a damaged file is reported once; every screen sees the same records.
    static LevelRecords& Shared();

    // "1:05.25": minutes, seconds and hundredths, alike in every language.
    static std::string FormatTime(double seconds);

  private:
    void Load();
    // Writes the records merged with the file's; the player levels `forget` picks are left
    // out of both (with nothing picked, the file is left as it is).
    bool Save(const std::function<bool(const std::string&)>& forget = {});
    template <class Key>
    bool RecordIn(std::map<Key, LevelTime>& best, const Key& key, int frames, float dt);

    std::string _fileName;
    std::map<int, LevelTime> _best;
    std::map<std::string, LevelTime> _playerBest;
    bool _damaged = false;
    bool _saveFailed = false;
};

}  // namespace tarn
