// Writes a program's manual page (section 6) from the same option table that --help prints,
// so the two always list the same options: the game's, or with --headless the headless
// program's.
//
//   tarn_man_page OUT.6 VERSION [--headless]
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

#include "game/replay/OptionTable.h"

namespace {

// Text as roff reads it: a backslash written out, every dash a plain minus (options are typed
// with it), and no line taken for a request.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Each input character is handled once, so the backslashes added here are not escaped
        // again: a\b-c comes out as a\eb\-c.
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A line that starts with a dot or an apostrophe is a request to roff. The zero-width \& in
    // front stops that and prints nothing. Only the start of the text is checked, so the text is
    // expected to be a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

std::string Label(const tarn::OptionDoc& option) {
    std::string label = "\\fB" + Roff(option.name) + "\\fR";
    if (!option.value.empty()) {
        label += "\\ \\fI" + Roff(option.value) + "\\fR";  // never broken from its value
    }
    return label;
}

// What the game's page says of the game and how it runs.
const char* const kGameDescription = R"(.SH DESCRIPTION
Steer the character through each maze, collect every coin to open the exit door, and walk
through the door.
Coloured keys open the locks of their colour, spike traps rise behind you once you have
stepped over them, conveyor platforms carry you along, floor buttons reverse every conveyor,
and rotating blocks turn a quarter turn each time you pass through them or step on a rotate
button.
.PP
Without options the game opens its main menu in a window.
With \fB\-\-headless\fR it runs without a window or sound and prints one result line when
it ends, for example \fBresult: won frame=412 coins=3\fR; with \fB\-\-replay\fR it plays a
recorded run.
The game speaks English, Russian, German, Spanish, French and Italian, chosen from the
system's language or \fB\-\-lang\fR.
.PP
\fBtarnhollow\-headless\fR(6) is the same game without a window, for replays, tests and
tools.
)";

// This text is already roff and goes into the page without passing through Roff(), so its dashes
// have to be escaped by hand. It opens with a request, which works only at the start of a line, so
// whatever is added before it must end in a newline.
const char* const kHeadlessDescription = R"(.SH DESCRIPTION
The maze game \fBtarnhollow\fR(6) without a window or sound: every run is headless, as
\fBtarnhollow \-\-headless\fR runs, and prints one result line when it ends, for example
\fBresult: won frame=412 coins=3\fR.
It plays recorded runs (\fB\-\-replay\fR), records them (\fB\-\-record\fR) and answers
commands one line at a time (\fB\-\-control\fR), the same frame for frame as the game.
It links no window system, so it starts faster than the game does; the window's options
(\fB\-\-window\fR, \fB\-\-fullscreen\fR, \fB\-\-screenshot\fR) are not taken.
)";

const char* const kControls = R"(.SH CONTROLS
.TP
Arrow keys, W A S D, a controller's D\-pad, or the on\-screen buttons
Walk while held; let go to stop.
.TP
Escape, a controller's B or Back button
Back: from a level to the level choice, from there to the main menu.
.TP
F11, Alt+Enter
Switch between a window and fullscreen.
)";

}  // namespace

int main(int argc, char** argv) {
    const bool headless = argc == 4 && std::string(argv[3]) == "--headless";
    // With four arguments, a last word other than --headless leaves the flag false and ends up
    // here too, rather than being ignored.
    if (argc != 3 && !headless) {
        std::fprintf(stderr, "usage: tarn_man_page OUT.6 VERSION [--headless]\n");
        return 2;
    }
    const tarn::ProgramKind kind = headless ? tarn::ProgramKind::Headless : tarn::ProgramKind::Game;
    const std::string program = tarn::ProgramName(kind);
    std::string title;
    for (char c : program) {
        // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
        // first.
        title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string version = argv[2];
    std::string page;
    // The fields are title, section, date, source and manual name. The date is left empty, so the
    // header depends only on the program and the version given.
    page += ".TH " + Roff(title) + " 6 \"\" \"Tarnhollow " + Roff(version) + "\" \"Games\"\n";
    page += ".SH NAME\n" + Roff(program) + " \\- " +
            (headless ? "the Tarnhollow maze game without a window, for replays and tools\n"
                      : "a top-down maze puzzle game in thirty levels\n");

    // Hyphenation and justified margins are switched off so that option names are not split or
    // spaced out. Both settings last until the requests after the loop turn them back on.
    page += ".SH SYNOPSIS\n.nh\n.ad l\n\\fB" + Roff(program) + "\\fR";
    for (const auto& group : tarn::UsageGroups(kind)) {
        std::string item;
        for (const tarn::OptionDoc* option : group) {
            // The first option of a group brings the opening bracket and later ones a bar, so two
            // options give "[A | B]". A group therefore needs at least one option.
            item += (item.empty() ? "[" : " | ") + Label(*option);
        }
        page += "\n" + item + "]";
    }
    page += "\n.ad\n.hy\n";

    page += headless ? kHeadlessDescription : kGameDescription;
    page += R"(.SH OPTIONS
Every option takes its value as the next word or after an equals sign
(\fB\-\-frames=600\fR).
)";
    for (const tarn::OptionDoc* option : tarn::OptionsOf(kind)) {
        // .TP takes the next line as the tag and what follows as its indented body, so the label
        // and the text must be on separate lines.
        page += ".TP\n" + Label(*option) + "\n" + Roff(option->text) + "\n";
    }
    if (!headless) {
        page += kControls;
    }
    page += R"(.SH FILES
.TP
\fI~/.local/share/tarnhollow/\fR
The player's data folder (\fI$XDG_DATA_HOME/tarnhollow\fR when that is set, or the folder of
\fB\-\-data\-dir\fR): progress, the sound switch, best times, levels saved in the editor, and
\fItarnhollow.log\fR, the log of the last run in a window.
.TP
\fI/usr/share/tarnhollow/\fR
The game's data: levels, pictures, sounds, screens and texts.
The game looks for it from the folder the program is in (\fIassets\fR beside the program,
else \fIshare/tarnhollow\fR next to the program's folder), so a copy moved elsewhere still
finds its own; the log says which folder was used.
.SH ENVIRONMENT
.TP
.B TARNHOLLOW_ASSETS
The folder of the game's data, when \fB\-\-assets\fR is not given.
.TP
.B TARNHOLLOW_DATA_DIR
The player's data folder, when \fB\-\-data\-dir\fR is not given.
.TP
.B XDG_DATA_HOME
Where the player's data folder is made, as \fItarnhollow\fR inside it.
.TP
.BR LC_ALL ", " LC_MESSAGES ", " LANG
The language of the texts, when \fB\-\-lang\fR is not given.
.SH EXIT STATUS
0 when the run ended as asked, 1 when the level cannot be played, 2 for a command line that
cannot be run or a file named in it that cannot be read or written.
)";

    std::ofstream out(argv[1], std::ios::binary);
    out << page;
    // Closing flushes what is still buffered, so the check after it catches a late write error as
    // well as a file that could not be opened.
    out.close();
    if (!out) {
        std::fprintf(stderr, "tarn_man_page: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
