// The game without a window: every run headless, for replays, tests and the level tools. It
// links no window system, so it starts in a fraction of the time the game takes to load its
// window's, picture, font and sound libraries.
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarn::RunProgram(args, tarn::ProgramKind::Headless, nullptr);
}
