#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::fuzz {

// An input on which the code broke one of its own promises: a read that succeeded but does
// not write back to the same value, a damaged file that was not kept, an error that escaped
// a component. The fuzzers stop on it, and the regression test fails on it.
class Finding : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Throws a Finding with `what` unless `holds`.
void Expect(bool holds, const std::string& what);

// One way of feeding outside input to the game. An entry takes any bytes: a malformed input
// must end in the error the code documents for it (which the entry takes as the sound
// outcome), and anything else that goes wrong is a Finding, an escaped exception or a
// sanitizer report.
using Entry = void (*)(std::string_view input);

struct Target {
    const char* name;  // folder name under fuzz/corpus and fuzz/regressions
    Entry entry;
};

// Every target, in a fixed order.
std::span<const Target> Targets();
// The target of that name, or nullptr.
const Target* FindTarget(std::string_view name);

// A level file: read, written back and read again, then played as the program plays
// --level-file (the play screen, built through the map initializer) for a few frames with no
// window.
void LevelFileEntry(std::string_view input);
// The same level file only read, written back and read again: thousands of inputs a second
// where playing each one allows a few.
void LevelTextEntry(std::string_view input);
// A stored preference text read as every kind the preference storage knows (the first byte
// picks the culture), and each value that reads written back.
void PrefsTextEntry(std::string_view input);
// A preferences file as the file store finds it on disk when the game starts.
void PrefsFileEntry(std::string_view input);
// A JSON storage file loaded, read as dictionaries and dates, saved and loaded again.
void FileStorageEntry(std::string_view input);
// A replay file read, written back and read again.
void ReplayEntry(std::string_view input);
// A localization file loaded for the game's six languages, and looked up.
void LocalizationEntry(std::string_view input);
// Any JSON text read as every data file is, beside nlohmann-json's parser with comments
// allowed: both refuse it, or both read the same document.
void JsonTextEntry(std::string_view input);

// What playing one level file on the played-level entry's kept session showed: whether the
// play started and why not, the outcome, the buses' trace and the log of the play, and every
// object of the screen after the last frame (path, active flag, world position, components).
// One input shows the same whatever the session played before it.
struct PlayedLevel {
    bool started = false;
    std::string error;
    std::string result;
    std::vector<std::string> trace;
    std::vector<std::string> log;
    std::vector<std::string> objects;

    bool operator==(const PlayedLevel&) const = default;
};
// Plays `input` on the session LevelFileEntry keeps, as that entry plays it, and describes it.
PlayedLevel PlayOnSharedSession(std::string_view input);

// Ends the sessions that entries keep from input to input (the played level's) and puts
// back what they set for the whole process; the next input starts a new one.
void EndSharedSessions();

// A folder of this process for the files the entries write, removed when the process ends.
const std::filesystem::path& ScratchFolder();

}  // namespace tarn::fuzz
