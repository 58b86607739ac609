#pragma once

namespace tarn {

class GameSession;

// Plays a session in a window until the user closes it (or the session's own stop rule ends
// a replay), with the window's backend installed for drawing, sound and input. The session
// is not started yet: this starts it once the window's backend is in place. Returns the
// program's exit code, or -1 when this build has no window, in which case nothing was done
// and the caller runs the session headless.
int RunWindowed(GameSession& session);

}  // namespace tarn
