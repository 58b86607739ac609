#pragma once

#include "engine/runtime/FocusNavigator.h"
#include "engine/runtime/KeyControls.h"

namespace tarn {

class GameSession;
class IInputSource;

// A window's keyboard and controller as a desktop player uses them, put between the window's
// input and the session's engine for as long as it lives: the direction keys (arrows, W A S D,
// a controller's D-pad and stick) hold the play screen's direction buttons down as a finger
// would, and what they leave (Tab, Return, the arrows where there are no direction buttons)
// moves and presses the focus on every screen, the focus frame drawn over the UI.
class DesktopInput {
  public:
    DesktopInput(GameSession& session, IInputSource& window);
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    FocusNavigator& Focus() { return _focus; }

  private:
    GameSession& _session;
    KeyControls _keys;
    FocusNavigator _focus;
};

}  // namespace tarn
