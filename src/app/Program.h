#pragma once

#include <string>
#include <vector>

#include "game/replay/OptionTable.h"

namespace tarn {

class GameSession;

// Plays a session in a window; -1 when no window could be had, the session not started, so
// that it is played headless instead (RunWindowed in WindowedRun.h).
using WindowRun = int (*)(GameSession& session);

// A whole program: reads the command line, sets the game up, plays headless or in a window
// and returns the exit code: 0 for a run that was played (its result line is on standard
// output), 1 when the first screen or the level cannot be played, 2 for a command line, replay
// or output file that cannot be used. The game plays in a window through `windowed` unless
// told --headless; the headless program has no window to play in (`windowed` is null) and
// takes no window's option.
int RunProgram(const std::vector<std::string>& args, ProgramKind kind, WindowRun windowed);

// The headless loop: the null backend, the session's fixed frame time, the session's stop
// rule. Prints the result line; messages start with the program's name.
int RunHeadless(GameSession& session, ProgramKind kind);

}  // namespace tarn
