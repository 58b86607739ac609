#pragma once

#include <string>
#include <vector>

namespace tarn {

// One command-line option as the player reads about it. The table is the one description of
// the options: --help prints it and the manual page is written from it.
struct OptionDoc {
    std::string name;   // "--level"
    std::string value;  // what follows it ("N", "FILE"); empty for a switch
    std::string text;   // what it does, one paragraph
    // Whether it is the first of two options that cannot be used together
    // ("[--level N | --level-file PATH]").
    bool orNext = false;

    // "--level N"
    std::string Label() const { return value.empty() ? name : name + " " + value; }
};

// Every option the program takes, in the order --help lists them.
const std::vector<OptionDoc>& OptionTable();

// The options as the usage line brackets them: one group per bracket, two options that
// exclude each other in one group.
std::vector<std::vector<const OptionDoc*>> UsageGroups();

// What --help prints: the usage lines and one entry per option, wrapped to 80 columns.
std::string HelpText();

}  // namespace tarn
