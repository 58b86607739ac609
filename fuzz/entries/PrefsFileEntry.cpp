/*
 * Writes arbitrary bytes as a preferences file, opens a FilePrefsStore on it and holds the store
 * to what FilePrefsStore::Parse says of the same bytes. If Parse accepts them, the store must hold
 * equal entries and log no error; if it throws, the store must be empty and the bytes must survive
 * in the set-aside file. Both branches then meet: a value is set and flushed, and a second store
 * opened on the file must hold the same entries.
 */
#include <bit>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "FuzzEntries.h"
#include "engine/base/Log.h"
#include "engine/services/FilePrefsStore.h"

namespace tarn::fuzz {

namespace {

// Floats compare by their bits, so that -0 and 0 differ; any NaN stands for every other.
bool SameEntries(const PrefsEntries& a, const PrefsEntries& b) {
    // The loop below advances j without testing it against b.end(), so the sizes must already be
    // equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        // The held types must match before std::get below, which throws on an entry that holds
        // something else.
        if (i->first != j->first || i->second.index() != j->second.index()) {
            return false;
        }
        if (const float* x = std::get_if<float>(&i->second)) {
            const float y = std::get<float>(j->second);
            if (!(std::isnan(*x) && std::isnan(y)) &&
                std::bit_cast<std::uint32_t>(*x) != std::bit_cast<std::uint32_t>(y)) {
                return false;
            }
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

// A file that cannot be opened gives nullopt, so it cannot pass for one that is merely empty.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

void PrefsFileEntry(std::string_view input) {
    const std::filesystem::path folder = ScratchFolder() / "prefs";
    // Starts from an empty folder, so that no file left by an earlier input is there when the
    // store opens.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / FilePrefsStore::DefaultFileName;
    WriteFile(file, input);

    // Stays empty when Parse throws a runtime_error, which marks the input as damaged and picks
    // the branch below.
    std::optional<PrefsEntries> parsed;
    try {
        parsed = FilePrefsStore::Parse(input);
    } catch (const std::runtime_error&) {
    }

    // Built before the store, so that what the store logs while opening is caught.
    LogCapture log;
    FilePrefsStore store(file);
    if (parsed) {
        Expect(SameEntries(store.Entries(), *parsed),
               "the store holds other entries than its file");
        Expect(!store.SetAsidePath().has_value() && log.Count(LogLevel::Error) == 0,
               "a sound preferences file was taken for a damaged one");
        const std::string rendered = FilePrefsStore::Render(*parsed);
        PrefsEntries again;
        try {
            again = FilePrefsStore::Parse(rendered);
        } catch (const std::runtime_error& e) {
            throw Finding(std::string("written preferences cannot be read back: ") + e.what());
        }
        Expect(SameEntries(again, *parsed), "written preferences read back different");
    } else {
        // The damaged file is kept as it was, beside an empty store, and the log says where.
        Expect(store.Entries().empty(), "a damaged preferences file left entries");
        Expect(store.SetAsidePath().has_value(), "a damaged preferences file was not set aside");
        Expect(ReadFile(*store.SetAsidePath()) == std::string(input),
               "the damaged preferences file was not kept byte for byte");
        Expect(log.Contains(LogLevel::Error, file.string()),
               "the log does not name the damaged preferences file");
    }

    // Whatever was found, the next flush leaves a file that opens to the same entries.
    store.SetInt("last_completed_level", 3);
    Expect(store.Flush(), "preferences cannot be saved after reading " + file.string());
    // A second capture, since the first may already hold the error about a damaged input.
    LogCapture reopenLog;
    FilePrefsStore reopened(file);
    Expect(
        reopenLog.Count(LogLevel::Error) == 0 && SameEntries(reopened.Entries(), store.Entries()),
        "saved preferences do not open to what was saved");
}

}  // namespace tarn::fuzz
