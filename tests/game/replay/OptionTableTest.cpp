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

// The game takes every option; the headless program all but the window's, and its runs are
// headless without being told.
TEST(OptionTable, EveryOptionItDescribesIsTakenByTheCommandLine) {
    // A value of the kind each placeholder names.
    const std::map<std::string, std::string> samples = {
        {"N", "3"},    {"PATH", "level.json"}, {"FILE", "out.txt"}, {"DIR", "folder"},
        {"S", "0.02"}, {"SEED", "7"},          {"WxH", "640x400"},  {"CODE", "de"}};
    for (const OptionDoc& option : OptionTable()) {
        std::vector<std::string> args = {option.name};
        if (!option.value.empty()) {
            auto sample = samples.find(option.value);
            ASSERT_NE(sample, samples.end()) << "no sample value for " << option.Label();
            args.push_back(sample->second);
        }
        if (option.name == "--screenshot-frame") {
            args.insert(args.end(), {"--screenshot", "shot.png"});
        }
        EXPECT_NO_THROW(RunOptions::Parse(args)) << option.Label();
        if (option.windowOnly) {
            EXPECT_THROW(RunOptions::Parse(args, ProgramKind::Headless), UsageError)
                << option.Label();
        } else {
            EXPECT_NO_THROW(RunOptions::Parse(args, ProgramKind::Headless)) << option.Label();
        }
    }
    EXPECT_THROW(RunOptions::Parse({"--fly"}), UsageError);
    EXPECT_THROW(RunOptions::Parse({"--fly"}, ProgramKind::Headless), UsageError);
    EXPECT_FALSE(RunOptions::Parse({"--level", "2"}).headless);
    EXPECT_TRUE(RunOptions::Parse({"--level", "2"}, ProgramKind::Headless).headless);
}

TEST(OptionTable, EachProgramsHelpFitsEightyColumnsAndShowsItsOptionsWithTheirValues) {
    for (ProgramKind kind : {ProgramKind::Game, ProgramKind::Headless}) {
        const std::string help = RunOptions::Usage(kind);
        EXPECT_EQ(help.rfind(std::string("usage: ") + ProgramName(kind) + " [", 0), 0u) << help;
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), 80u) << line;
        }
        for (const OptionDoc& option : OptionTable()) {
            const bool shown = kind == ProgramKind::Game || !option.windowOnly;
            EXPECT_EQ(help.find("\n  " + option.Label() + " ") != std::string::npos, shown)
                << ProgramName(kind) << " " << option.Label();
            // In the usage lines, where it is shown, as the first of a bracket or after "|".
            const bool inUsage = help.find("[" + option.Label()) != std::string::npos ||
                                 help.find("| " + option.Label()) != std::string::npos;
            EXPECT_EQ(inUsage, shown) << ProgramName(kind) << " " << option.Label();
        }
    }
}

}  // namespace
}  // namespace tarn
