#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzEntries.h"
#include "engine/base/Log.h"

namespace tarn {

namespace fuzz {
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}
}  // namespace fuzz

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().filename() != ".gitkeep") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of `a` that `b` lacks and those of `b` that `a` lacks, for a failure's message.
std::string Differences(std::vector<std::string> a, std::vector<std::string> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<std::string> onlyA;
    std::vector<std::string> onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    std::string text;
    for (const std::string& line : onlyA) {
        text += "\n  - " + line;
    }
    for (const std::string& line : onlyB) {
        text += "\n  + " + line;
    }
    return text;
}

class FuzzInputs : public ::testing::TestWithParam<fuzz::Target> {};

// Every input the fuzzers once broke the game with, and every seed, goes through the entry
// of its fuzzer again: it must end in a documented error or in a value that writes back.
TEST_P(FuzzInputs, GoThroughTheirEntryWithoutAFinding) {
    const fuzz::Target& target = GetParam();
    const std::filesystem::path root = TARN_SOURCE_DIR "/fuzz";
    std::vector<std::filesystem::path> files = InputsOf(root / "regressions" / target.name);
    const std::vector<std::filesystem::path> seeds = InputsOf(root / "corpus" / target.name);
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << target.name;
    files.insert(files.end(), seeds.begin(), seeds.end());
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::string input = Bytes(file);
        LogCapture quiet;
        EXPECT_NO_THROW(target.entry(input));
    }
    // The inputs shared one session, as in the fuzzer; the other tests start without it.
    fuzz::EndSharedSessions();
}

// The played-level session is kept from input to input: what one input shows must not depend
// on what was played before it. Each seed is played on a session of its own, twice (a start,
// then a restart, as every later input on the fuzzer's session is one), then after every seed
// (the level with every kind of map object, a broken file, a refused one, itself).
TEST(PlayedLevelSession, AnInputShowsTheSameWhateverWasPlayedBeforeIt) {
    const std::filesystem::path root = TARN_SOURCE_DIR;
    std::vector<std::filesystem::path> files = InputsOf(root / "fuzz/corpus/level_file");
    files.push_back(root / "tests/fixtures/play/corridor.json");
    std::vector<std::string> inputs;
    for (const std::filesystem::path& file : files) {
        inputs.push_back(Bytes(file));
    }
    inputs.push_back("{\"mapCenter\": [");  // broken
    LogCapture quiet;
    std::vector<fuzz::PlayedLevel> alone;
    int started = 0;
    for (const std::string& input : inputs) {
        SCOPED_TRACE("input " + std::to_string(alone.size()));
        const fuzz::PlayedLevel first = fuzz::PlayOnSharedSession(input);
        alone.push_back(fuzz::PlayOnSharedSession(input));
        fuzz::EndSharedSessions();
        // A restart shows what the start showed; only the objects that live on from screen to
        // screen (the sounds, the music) now come first. (Where the level could not be read no
        // frame runs, so the new screen's copies of them have not yet made way for the old.)
        const fuzz::PlayedLevel& again = alone.back();
        EXPECT_EQ(again.started, first.started);
        EXPECT_EQ(again.error, first.error);
        EXPECT_EQ(again.result, first.result);
        EXPECT_EQ(again.trace, first.trace);
        EXPECT_EQ(again.log, first.log);
        if (first.started) {
            EXPECT_EQ(Differences(first.objects, again.objects), "");
        }
        EXPECT_FALSE(again.objects.empty());
        started += first.started ? 1 : 0;
    }
    for (std::size_t b = 0; b < inputs.size(); ++b) {
        for (std::size_t a = 0; a < inputs.size(); ++a) {
            SCOPED_TRACE("input " + std::to_string(b) + " after input " + std::to_string(a));
            fuzz::PlayOnSharedSession(inputs[a]);
            const fuzz::PlayedLevel after = fuzz::PlayOnSharedSession(inputs[b]);
            EXPECT_EQ(after.started, alone[b].started);
            EXPECT_EQ(after.error, alone[b].error);
            EXPECT_EQ(after.result, alone[b].result);
            EXPECT_EQ(after.trace, alone[b].trace);
            EXPECT_EQ(after.log, alone[b].log);
            EXPECT_EQ(after.objects, alone[b].objects)
                << Differences(alone[b].objects, after.objects);
        }
    }
    fuzz::EndSharedSessions();
    EXPECT_GE(started, 3) << "the seeds should include levels that play";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs,
                         ::testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn
