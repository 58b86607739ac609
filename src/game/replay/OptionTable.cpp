/*
 * Keeps the command-line options in one static table and makes the --help text from it. OptionsOf
 * filters the table for a program, UsageGroups joins exclusive neighbours of that filtered list,
 * and HelpText prints the groups as usage lines, then one wrapped entry per option. These lists
 * carry pointers into the table rather than copies, so they rely on it not changing once built.
 */
#include "game/replay/OptionTable.h"

#include <sstream>

#include "game/level/LevelIdToPath.h"

namespace tarn {

namespace {

constexpr std::size_t kWidth = 80;
// Zero-based column where descriptions start: labels are padded to 21 characters and continuation
// lines are indented by 21.
constexpr std::size_t kTextColumn = 21;

// Words of `text` after `indent` spaces on lines of at most kWidth columns; the first line
// goes on after `lead`, which already stands on it.
void Wrap(std::ostringstream& out, std::string lead, const std::string& text, std::size_t indent) {
    std::istringstream words(text);
    std::string word;
    std::string line = std::move(lead);
    bool lineHasWord = false;
    while (words >> word) {
        // A line may fill all 80 columns; the 1 is the space before the word. Without lineHasWord,
        // a word too long for any line would first push out a line holding nothing but the lead;
        // instead it stays there and runs over.
        if (lineHasWord && line.size() + 1 + word.size() > kWidth) {
            out << line << '\n';
            line = std::string(indent, ' ');
            lineHasWord = false;
        }
        line += (lineHasWord ? " " : "") + word;
        lineHasWord = true;
    }
    out << line << '\n';
}

}  // namespace

const std::vector<OptionDoc>& OptionTable() {
    // Built once, on the first call. Row order matters: it is the order of --help, and an orNext
    // row pairs with the row after it. A row that sets windowOnly must spell out false for orNext
    // first, as the initializers go by position.
    static const std::vector<OptionDoc> table = {
        {"--level", "N", "play level N (1 to " + std::to_string(LevelIdToPath::MaxLevel) + ")",
         true},
        {"--level-file", "PATH", "play the level file at PATH"},
        {"--headless", "", "run without a window or sound"},
        {"--control", "",
         "run headless, driven by commands on standard input, one JSON line answering each "
         "(see docs/REPLAY.md)"},
        {"--fixed-dt", "S", "every frame lasts S seconds, 0.001 to 1 (default 1/60)"},
        {"--frames", "N", "stop after N frames (at most 1000000000)"},
        {"--seed", "N", "seed of the random source"},
        {"--replay", "FILE", "play the recorded input of FILE"},
        {"--record", "FILE", "write the input of this run to FILE"},
        {"--trace", "FILE", "write every bus event and question to FILE, one JSON line each"},
        {"--data-dir", "DIR", "keep preferences and exported levels in DIR"},
        {"--assets", "DIR", "read the game's data from DIR"},
        {"--shuffle", "SEED", "call components in a shuffled order within each phase"},
        {"--window", "WxH", "open the window at that size (default 1280x800)", false, true},
        {"--fullscreen", "", "start in fullscreen (F11 or Alt+Enter switch)", false, true},
        {"--screenshot", "FILE",
         "save a frame of the window as a PNG picture; a run that ends before that frame "
         "saves its last frame; exit 2 when the picture cannot be written",
         false, true},
        {"--screenshot-frame", "N", "the frame to save (default 60)", false, true},
        {"--lang", "CODE",
         "show the texts in this language instead of the system's (en, ru, de or ge, es or "
         "sp, fr, it; others show English)"},
        {"--editor", "",
         "build levels: open the level of --level or --level-file, or an empty map, in the "
         "level editor"},
        {"--help", "", "show this help and end"},
    };
    return table;
}

const char* ProgramName(ProgramKind kind) {
    return kind == ProgramKind::Headless ? "tarnhollow-headless" : "tarnhollow";
}

std::vector<const OptionDoc*> OptionsOf(ProgramKind kind) {
    std::vector<const OptionDoc*> options;
    for (const OptionDoc& option : OptionTable()) {
        if (kind == ProgramKind::Game || !option.windowOnly) {
            options.push_back(&option);
        }
    }
    return options;
}

const OptionDoc* FindOption(std::string_view name) {
    for (const OptionDoc& option : OptionTable()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::vector<std::vector<const OptionDoc*>> UsageGroups(ProgramKind kind) {
    std::vector<std::vector<const OptionDoc*>> groups;
    const auto options = OptionsOf(kind);
    for (std::size_t i = 0; i < options.size(); ++i) {
        groups.push_back({options[i]});
        // --level has orNext set, so --level-file joins its group, and ++i keeps it from opening
        // one of its own. The size test stops a last option marked orNext from reading past the
        // end.
        while (options[i]->orNext && i + 1 < options.size()) {
            groups.back().push_back(options[++i]);
        }
    }
    return groups;
}

std::string HelpText(ProgramKind kind) {
    std::ostringstream out;
    // The usage lines; a bracket is never split over two lines.
    const std::string lead = std::string("usage: ") + ProgramName(kind);
    std::string line = lead;
    for (const auto& group : UsageGroups(kind)) {
        std::string item;
        for (const OptionDoc* option : group) {
            item += (item.empty() ? "[" : " | ") + option->Label();
        }
        item += "]";
        // The line breaks only once it holds a bracket, so an over-wide bracket cannot leave a
        // bare lead behind.
        if (line.size() > lead.size() && line.size() + 1 + item.size() > kWidth) {
            out << line << '\n';
            line = std::string(lead.size(), ' ');
        }
        line += " " + item;
    }
    out << line << "\n\n";
    for (const OptionDoc* option : OptionsOf(kind)) {
        std::string label = "  " + option->Label();
        // Leaves at least two spaces after the label: "  --level N" is 11 characters and gets 10,
        // while "  --screenshot-frame N" is 22, already past the column, and gets 2, so its text
        // starts at column 24.
        label += label.size() + 1 < kTextColumn ? std::string(kTextColumn - label.size(), ' ')
                                                : std::string(2, ' ');
        Wrap(out, label, option->text, kTextColumn);
    }
    return out.str();
}

}  // namespace tarn
