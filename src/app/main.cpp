/*
 * Starts the game program, with RunWindowed as its way to a window.
 */
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/WindowedRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tarn::RunProgram(args, tarn::ProgramKind::Game, &tarn::RunWindowed);
}
