#pragma once

#include <string>
#include <vector>

namespace tarn {

// The whole program: reads the command line, sets the game up, plays headless or in a window
// and returns the exit code: 0 for a run that was played (its result line is on standard
// output), 1 when the first screen or the level cannot be played, 2 for a command line, replay
// or output file that cannot be used.
int RunProgram(const std::vector<std::string>& args);

// The headless loop: the null backend, the session's fixed frame time, the session's stop
// rule. Prints the result line.
int RunHeadless(class GameSession& session);

}  // namespace tarn
