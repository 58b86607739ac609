#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Errors.h"
#include "game/replay/OptionTable.h"

namespace tarn {

// How one run of the program is set up, from its command line (the options are described in
// OptionTable.cpp, which --help and the manual page print). Every option takes its value as
// the next word or after "=" ("--frames=600").
struct RunOptions {
    std::optional<int> level;              // a level of the catalogue, 1 to 30
    std::optional<std::string> levelFile;  // a level file anywhere on disk
    bool headless = false;
    // Headless, driven by commands on standard input (see docs/REPLAY.md).
    bool control = false;
    std::optional<float> fixedDt;  // seconds per frame
    std::optional<int> frames;     // stop after this many frames
    std::optional<std::uint64_t> seed;
    std::optional<std::string> replay;
    std::optional<std::string> record;
    std::optional<std::string> trace;
    std::optional<std::string> dataDir;
    std::optional<std::string> assets;
    std::optional<std::uint64_t> shuffle;  // shuffled callback order within each phase
    std::optional<std::string> lang;       // the device language to assume ("de", "fr_FR")
    // The window: its size at start ("1280x800"), fullscreen, a picture of one frame.
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
    bool fullscreen = false;
    std::optional<std::string> screenshot;
    std::optional<int> screenshotFrame;
    // The level-building screen, on the level named by --level or --level-file (or an empty
    // map).
    bool editor = false;
    bool help = false;

    bool PlaysALevel() const { return level.has_value() || levelFile.has_value(); }

    // Reads the words after the program name; a UsageError for anything it cannot take. The
    // headless program's runs are all headless, and it takes no window's option.
    static RunOptions Parse(const std::vector<std::string>& args,
                            ProgramKind kind = ProgramKind::Game);
    static RunOptions Parse(int argc, const char* const* argv);
    static const char* Usage(ProgramKind kind = ProgramKind::Game);
};

}  // namespace tarn
