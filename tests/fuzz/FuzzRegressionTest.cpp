#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs,
                         ::testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn
