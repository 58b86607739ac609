#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

// The desktop's two programs: the game, and the game without a window (for replays, tests and
// the level tools), which takes every option but the window's and starts without loading a
// window system.
enum class ProgramKind { Game, Headless };

// "tarnhollow", "tarnhollow-headless"
const char* ProgramName(ProgramKind kind);

// One command-line option as the player reads about it. The table is the one description of
// the options: --help prints it and the manual page is written from it.
struct OptionDoc {
    std::string name;   // "--level"
    std::string value;  // what follows it ("N", "FILE"); empty for a switch
    std::string text;   // what it does, one paragraph
    // Whether it is the first of two options that cannot be used together
    // ("[--level N | --level-file PATH]").
    bool orNext = false;
    // An option of the window alone, which the headless program does not take.
    bool windowOnly = false;

    // "--level N"
    std::string Label() const { return value.empty() ? name : name + " " + value; }
};

// Every option the game takes, in the order --help lists them.
const std::vector<OptionDoc>& OptionTable();

// The options a program takes, in the table's order.
std::vector<const OptionDoc*> OptionsOf(ProgramKind kind);

// The table's entry for an option name ("--window"); null for a name it does not have.
const OptionDoc* FindOption(std::string_view name);

// A program's options as the usage line brackets them: one group per bracket, two options
// that exclude each other in one group.
std::vector<std::vector<const OptionDoc*>> UsageGroups(ProgramKind kind = ProgramKind::Game);

// What a program's --help prints: the usage lines and one entry per option, wrapped to 80
// columns.
std::string HelpText(ProgramKind kind = ProgramKind::Game);

}  // namespace tarn
