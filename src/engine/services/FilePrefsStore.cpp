/*
 * Loads preferences from a JSON file into memory and merges this copy's changes back into the file
 * at a flush. Two maps drive this: the live entries and a baseline of what was last read or
 * written, whose difference is the set of keys to write. A flush takes the folder lock, parses the
 * file again, applies those keys and writes only if the resulting text differs. A file that fails
 * to parse is moved aside first; if that fails, or the file could not be read at opening, flushing
 * is refused from then on.
 */
#include "engine/services/FilePrefsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"

namespace tarn {

namespace {

using nlohmann::json;

// These names are part of the file format: Parse rejects any other section, so renaming one would
// make existing files count as corrupt.
constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* TextSection = "text";

// JSON has no spelling for these, so they are stored as text.
json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(value);
}

// Whole numbers are accepted too, so 3 reads as 3.0. Any other node gives an empty result, which
// Parse turns into an error naming the entry.
std::optional<float> FloatFromJson(const json& node) {
    if (node.is_number()) {
        // Written from a float, so the double converts back to that same float.
        return static_cast<float>(node.get<double>());
    }
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    std::filesystem::path aside = file;
    // += appends to the file name itself, where / would name a child of it, so the moved file
    // stays in the same folder.
    aside += std::string(".corrupt-") + stamp;
    return aside;
}

}  // namespace

FilePrefsStore::FilePrefsStore(std::filesystem::path file) : _file(std::move(file)) {
    Open();
}

std::shared_ptr<FilePrefsStore> FilePrefsStore::OpenInDataFolder(std::string_view name) {
    return std::make_shared<FilePrefsStore>(Files::InDataFolder(name));
}

// All three sections are written even when empty, and the JSON object keeps its keys sorted, so
// equal entries give equal text. WriteChanges relies on that to tell whether anything changed.
std::string FilePrefsStore::Render(const PrefsEntries& entries) {
    json root = json::object();
    root[FloatSection] = json::object();
    root[IntSection] = json::object();
    root[TextSection] = json::object();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            root[IntSection][key] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            root[FloatSection][key] = FloatToJson(*f);
        } else {
            root[TextSection][key] = std::get<std::string>(value);
        }
    }
    // Texts are kept as UTF-8; a byte sequence that is not UTF-8 is written as U+FFFD rather
    // than failing the whole flush.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

PrefsEntries FilePrefsStore::Parse(std::string_view text) {
    json root;
    try {
        root = ReadJson<json>(text);
    } catch (const JsonTextError& e) {
        throw std::runtime_error(e.what());
    }
    if (!root.is_object()) {
        throw std::runtime_error("line 1, column 1: the file must hold one JSON object");
    }
    PrefsEntries entries;
    // Entries share one map whatever their type, so a key may stand in one section only: "a" under
    // both "int" and "text" is refused rather than letting one value silently win.
    auto add = [&entries](const std::string& section, const std::string& key, PrefsValue value) {
        if (!entries.emplace(key, std::move(value)).second) {
            throw std::runtime_error("entry \"" + section + "." + key +
                                     "\": the key is also in another section");
        }
    };
    for (const auto& [section, members] : root.items()) {
        if (section != IntSection && section != FloatSection && section != TextSection) {
            throw std::runtime_error("unknown section \"" + section +
                                     "\" (expected \"int\", \"float\" or \"text\")");
        }
        if (!members.is_object()) {
            throw std::runtime_error("section \"" + section + "\" must be a JSON object");
        }
        for (const auto& [key, node] : members.items()) {
            const std::string place = "entry \"" + section + "." + key + "\"";
            if (section == IntSection) {
                bool fits = false;
                // Unsigned values are tested first because is_number_integer is true for them as
                // well, and reading a huge one as signed would wrap: 18446744073709551615 would
                // become -1 and seem to fit. Here 2147483647 passes and 2147483648 is refused.
                if (node.is_number_unsigned()) {
                    fits = node.get<std::uint64_t>() <=
                           static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
                } else if (node.is_number_integer()) {
                    const std::int64_t v = node.get<std::int64_t>();
                    fits = v >= std::numeric_limits<std::int32_t>::min() &&
                           v <= std::numeric_limits<std::int32_t>::max();
                }
                if (!fits) {
                    throw std::runtime_error(place + ": expected a 32-bit integer, found " +
                                             node.dump());
                }
                add(section, key, static_cast<std::int32_t>(node.get<long long>()));
            } else if (section == FloatSection) {
                std::optional<float> value = FloatFromJson(node);
                if (!value) {
                    throw std::runtime_error(place + ": expected a number, found " + node.dump());
                }
                add(section, key, *value);
            } else {
                if (!node.is_string()) {
                    throw std::runtime_error(place + ": expected a text, found " + node.dump());
                }
                add(section, key, node.get<std::string>());
            }
        }
    }
    return entries;
}

// An empty result means the move failed, and both callers test for it. In that case _writable is
// cleared, so no later flush can overwrite the damaged file.
std::string FilePrefsStore::SetAside(const std::string& fault) {
    std::string aside;
    try {
        aside = Files::MoveAside(_file, AsideName(_file)).string();
    } catch (const FileError& e) {
        Log::Error("Preferences file " + _file.string() + " is corrupt at " + fault +
                   "; it cannot be moved aside (" + e.Code().message() +
                   "), so it is left as it is and preferences will not be saved");
        _writable = false;
        return {};
    }
    Log::Error("Preferences file " + _file.string() + " is corrupt at " + fault + "; kept as " +
               aside + ", starting with empty preferences");
    return aside;
}

void FilePrefsStore::Open() {
    std::optional<std::string> text;
    try {
        text = Files::ReadText(_file);
    } catch (const FileError& e) {
        Log::Error("Preferences file " + _file.string() + " cannot be read (" + e.what() +
                   "); playing with empty preferences, the file is left as it is");
        _writable = false;
        return;
    }
    if (!text) {
        // No file yet: both maps stay empty and the store stays writable, so the first flush with
        // an entry creates the file.
        return;
    }
    try {
        _entries = Parse(*text);
        // With the baseline equal to the entries, nothing counts as changed until the game sets or
        // removes a key.
        _base = _entries;
    } catch (const std::runtime_error& e) {
        if (std::string aside = SetAside(e.what()); !aside.empty()) {
            _setAside = aside;
        }
    }
}

// Unlike in Open, a read error here leaves _writable alone, so a later flush tries again. A
// missing file, or a damaged one moved aside, yields no entries and lets the flush go on.
bool FilePrefsStore::ReadCurrent(PrefsEntries& entries) {
    std::optional<std::string> text;
    try {
        text = Files::ReadText(_file);
    } catch (const FileError& e) {
        Log::Error(std::string("Preferences not saved: ") + e.what());
        return false;
    }
    entries.clear();
    if (text) {
        try {
            entries = Parse(*text);
        } catch (const std::runtime_error& e) {
            // Damaged since this copy read it: kept aside like a damaged file at start.
            return !SetAside(e.what()).empty();
        }
    }
    return true;
}

void FilePrefsStore::MergeByMaximum(std::string key) {
    _byMaximum.insert(std::move(key));
}

bool FilePrefsStore::Flush() {
    _lastFlushFailed = !WriteChanges();
    return !_lastFlushFailed;
}

bool FilePrefsStore::WriteChanges() {
    if (!_writable) {
        Log::Error("Preferences not saved: " + _file.string() +
                   " could not be read at start and is kept as it was");
        return false;
    }
    // This copy's own changes: the keys that differ from what it last read or wrote.
    std::vector<std::string> changed;
    for (const auto& [key, value] : _entries) {
        auto base = _base.find(key);
        // A NaN never equals itself, so its key is listed at every flush; the text comparison
        // further down then avoids a needless write.
        if (base == _base.end() || base->second != value) {
            changed.push_back(key);
        }
    }
    // Keys in the baseline but no longer among the entries were removed by this copy.
    for (const auto& [key, value] : _base) {
        if (!_entries.contains(key)) {
            changed.push_back(key);
        }
    }
    if (changed.empty()) {
        return true;  // nothing new since the file was read or written
    }
    try {
        std::filesystem::path folder = _file.parent_path();
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::create_directories(folder, ignored);
        }
        // Held from the read to the write: otherwise another copy could save in between, and its
        // changes would be overwritten by the older contents merged here.
        Files::FolderLock lock(folder);
        PrefsEntries merged;
        if (!ReadCurrent(merged)) {
            return false;
        }
        // Rendered again rather than taken from the file, so a difference in spacing or key order
        // alone does not cause a write.
        const std::string before = Render(merged);
        for (const std::string& key : changed) {
            auto mine = _entries.find(key);
            if (mine == _entries.end()) {
                merged.erase(key);
                continue;
            }
            auto theirs = merged.find(key);
            const auto* mineInt = std::get_if<std::int32_t>(&mine->second);
            const auto* theirsInt =
                theirs != merged.end() ? std::get_if<std::int32_t>(&theirs->second) : nullptr;
            // With 7 in the file and 5 here, 7 stays; with 3 in the file, 5 is written. If the key
            // is missing from the file or either value is not an integer, this copy's value is
            // taken.
            if (_byMaximum.contains(key) && mineInt != nullptr && theirsInt != nullptr) {
                theirs->second = std::max(*mineInt, *theirsInt);
            } else {
                merged[key] = mine->second;
            }
        }
        if (std::string text = Render(merged); text != before) {
            Files::WriteText(_file, text);
        }
        // Reached only once the write has succeeded: if it throws, the baseline stays as it was
        // and the same keys are tried again at the next flush. The baseline takes this copy's own
        // value, not the merged one; storing a larger 7 from the file beside a live 5 would make
        // the key look changed at every flush.
        for (const std::string& key : changed) {
            if (auto mine = _entries.find(key); mine != _entries.end()) {
                _base[key] = mine->second;
            } else {
                _base.erase(key);
            }
        }
        return true;
    } catch (const FileError& e) {
        Log::Error(std::string("Preferences not saved: ") + e.what());
        return false;
    }
}

}  // namespace tarn
