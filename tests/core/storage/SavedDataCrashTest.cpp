#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/storage/FileStorage.h"
#include "engine/base/Log.h"
#include "engine/services/FilePrefsStore.h"
#include "engine/services/Files.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

// The helper program that writes both files in a loop, started as a child with its output
// on a pipe.
class Writer {
  public:
    explicit Writer(const std::filesystem::path& folder) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("pipe");
        }
        _pid = fork();
        if (_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(TARN_PREFS_WRITER, TARN_PREFS_WRITER, folder.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        _out = fds[0];
    }
    ~Writer() {
        if (_pid > 0) {
            Kill();
        }
        close(_out);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Reads what the writer printed within `wait`; false when it has closed its output.
    bool Read(std::chrono::microseconds wait) {
        pollfd p{_out, POLLIN, 0};
        const int timeout = static_cast<int>(wait.count() / 1000);
        if (poll(&p, 1, timeout) <= 0) {
            return true;
        }
        char buffer[4096];
        const ssize_t n = read(_out, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        _text.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = _text.find('\n')) != std::string::npos) {
            const std::string line = _text.substr(0, end);
            _text.erase(0, end + 1);
            if (line.rfind("ready ", 0) == 0) {
                ready = std::stoi(line.substr(6));
            } else if (line.rfind("saved ", 0) == 0) {
                saved = std::stoi(line.substr(6));
            }
        }
        return true;
    }

    // SIGKILL, then everything it printed before it died.
    int Kill() {
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        while (Read(std::chrono::microseconds(0))) {
            pollfd p{_out, POLLIN, 0};
            if (poll(&p, 1, 0) <= 0) {
                break;
            }
        }
        return status;
    }

    std::optional<int> ready;  // the first value this run writes
    std::optional<int> saved;  // the last value it reported as saved in both files

  private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _text;
};

struct Found {
    int prefs = 0;  // 0: no file yet
    int records = 0;
};

// Reads both files as the game would at its next start. Every entry of a file must carry the
// same counter: a file is one whole write, never a mix or a piece of one.
Found ReadBoth(const std::filesystem::path& folder) {
    Found found;
    {
        LogCapture log;
        FilePrefsStore prefs(folder / FilePrefsStore::DefaultFileName);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the preferences file is damaged";
        EXPECT_FALSE(prefs.SetAsidePath().has_value());
        found.prefs = prefs.GetInt("counter", 0);
        if (found.prefs != 0) {
            EXPECT_EQ(prefs.GetFloat("counter_float", 0), static_cast<float>(found.prefs));
            EXPECT_EQ(prefs.GetString("counter_text"), std::to_string(found.prefs));
            EXPECT_EQ(prefs.GetString("filler").size(), 2000u + found.prefs % 100);
        }
    }
    SetDataFolderOverride(folder);
    FileStorage records("records.json");
    EXPECT_NO_THROW(records.Load());
    SetDataFolderOverride({});
    const JsonNode& root = records.GetRootNode();
    if (JSON::Member(root, "counter") != nullptr) {
        found.records = root["counter"].get<int>();
        EXPECT_EQ(JSON::ValueText(JSON::Member(root, "counter_text")),
                  std::to_string(found.records));
        std::map<std::int32_t, std::string> pairs;
        EXPECT_NO_THROW(records.LoadDictionary("pairs", pairs));
        EXPECT_EQ(pairs.size(), static_cast<std::size_t>(1 + found.records % 40));
        for (const auto& [key, value] : pairs) {
            EXPECT_EQ(value, std::to_string(found.records)) << "pair " << key;
        }
    }
    return found;
}

// The writer is killed at random moments, mostly in the middle of a write; after every kill
// both files hold a complete earlier or later content, and nothing reported as saved is lost.
TEST(SavedData, SurvivesTheWriterBeingKilledAtAnyMoment) {
    test::TempFolder folder;
    std::mt19937 random(20240305);
    // A round of both writes takes a few milliseconds (each write is synced to disk).
    std::uniform_int_distribution<int> delayMicros(0, 25000);
    constexpr int kKills = 200;
    Found last;
    int confirmed = 0;  // the highest value a writer reported as saved in both files
    int killsAfterASave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Writer writer(folder.Path());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!writer.ready && std::chrono::steady_clock::now() < deadline) {
            ASSERT_TRUE(writer.Read(std::chrono::milliseconds(50))) << "the writer stopped";
        }
        ASSERT_TRUE(writer.ready.has_value()) << "the writer did not start";
        // It starts after the highest value either file holds.
        EXPECT_EQ(*writer.ready, std::max(last.prefs, last.records) + 1);
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::microseconds(delayMicros(random));
        while (std::chrono::steady_clock::now() < end) {
            writer.Read(std::chrono::microseconds(0));
        }
        const int status = writer.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, status " << status;
        if (writer.saved) {
            confirmed = std::max(confirmed, *writer.saved);
            ++killsAfterASave;
        }

        const Found found = ReadBoth(folder.Path());
        // Never older than what was confirmed or found before; at most the one write that
        // was under way.
        EXPECT_GE(found.prefs, std::max(confirmed, last.prefs));
        EXPECT_GE(found.records, std::max(confirmed, last.records));
        EXPECT_LE(found.prefs, std::max(confirmed, last.prefs) + 1);
        // The records file is written after the preferences, so it never runs ahead (it may
        // lag by more than one when kills keep landing between the two writes).
        EXPECT_LE(found.records, found.prefs);
        last = found;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // A temporary file left by a kill is allowed; nothing else may appear beside the two files.
    for (const std::string& name : folder.Names()) {
        EXPECT_TRUE(name == "prefs.json" || name == "records.json" ||
                    CurrentFileSystem().IsTemporaryOf(folder.Path() / "prefs.json", name) ||
                    CurrentFileSystem().IsTemporaryOf(folder.Path() / "records.json", name))
            << name;
    }
    EXPECT_GT(killsAfterASave, 0) << "no kill came after a completed save";
    RecordProperty("saved_values", confirmed);
    RecordProperty("kills_after_a_save", killsAfterASave);
}

}  // namespace
}  // namespace tarn
