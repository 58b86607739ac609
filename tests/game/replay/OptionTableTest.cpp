// The option table that --help and the manual page are written from describes the options the
// command line really takes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/replay/OptionTable.h"
#include "game/replay/RunOptions.h"

namespace tarn {
namespace {

// Each table entry is turned into a small command line of its own and parsed, so an option that is
// described but not taken fails under its own label.
TEST(OptionTable, EveryOptionItDescribesIsTakenByTheCommandLine) {
    // A value of the kind each placeholder names.
    const std::map<std::string, std::string> samples = {
        {"N", "3"},    {"PATH", "level.json"}, {"FILE", "out.txt"}, {"DIR", "folder"},
        {"S", "0.02"}, {"SEED", "7"},          {"WxH", "640x400"},  {"CODE", "de"}};
    for (const OptionDoc& option : OptionTable()) {
        std::vector<std::string> args = {option.name};
        if (!option.value.empty()) {
            // A placeholder new to the table needs an entry in samples; without one the test stops
            // here, before the remaining options are tried.
            auto sample = samples.find(option.value);
            ASSERT_NE(sample, samples.end()) << "no sample value for " << option.Label();
            args.push_back(sample->second);
        }
        // This option is parsed together with a --screenshot path, so nothing is shown here about
        // giving it alone.
        if (option.name == "--screenshot-frame") {
            args.insert(args.end(), {"--screenshot", "shot.png"});
        }
        EXPECT_NO_THROW(RunOptions::Parse(args)) << option.Label();
    }
    // The counter-check: unknown names do throw, so the silence in the loop above means something.
    EXPECT_THROW(RunOptions::Parse({"--fly"}), UsageError);
}

TEST(OptionTable, TheHelpFitsEightyColumnsAndShowsEveryOptionWithItsValue) {
    const std::string help = RunOptions::Usage();
    std::istringstream lines(help);
    // The length is counted in bytes, without the newline that getline removes.
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
    for (const OptionDoc& option : OptionTable()) {
        // The newline and indent tie the match to the start of a line, and the closing space keeps
        // a longer label with the same beginning from matching.
        EXPECT_NE(help.find("\n  " + option.Label() + " "), std::string::npos) << option.Label();
        // The label may follow a bracket or a bar. The two searches give equal results only when
        // both find nothing, since one position cannot hold both characters.
        EXPECT_NE(help.find("[" + option.Label()), help.find("| " + option.Label()))
            << option.Label() << " is missing from the usage lines";
    }
}

}  // namespace
}  // namespace tarn
