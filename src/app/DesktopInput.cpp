/*
 * Chains the window's input through the key bindings and then the focus navigation, and installs
 * the end of that chain as both the engine's input source and the renderer's overlay.
 */
#include "app/DesktopInput.h"

#include <string>

#include "app/GameSession.h"
#include "game/replay/PlayControls.h"

namespace tarn {

DesktopInput::DesktopInput(GameSession& session, IInputSource& window)
    : _session(session), _keys(session.GetEngine(), window), _focus(session.GetEngine(), _keys) {
    // A replay recorded from the keyboard shows the direction keys as presses of the buttons.
    struct Binding {
        KeyCode key;
        const char* control;
    };
    const Binding bindings[] = {
        {KeyCode::Up, "Up"},       {KeyCode::W, "Up"},      {KeyCode::Down, "Down"},
        {KeyCode::S, "Down"},      {KeyCode::Left, "Left"}, {KeyCode::A, "Left"},
        {KeyCode::Right, "Right"}, {KeyCode::D, "Right"},
    };
    for (const Binding& b : bindings) {
        // A control name that PathOf does not know leaves its key unbound.
        if (auto path = PlayControls::PathOf(b.control)) {
            _keys.Bind(b.key, std::string(*path));
        }
    }
    _session.GetEngine().SetInputSource(&_focus);
    _session.GetPresentation().GetFrameRenderer().SetOverlay(&_focus);
}

// Both pointers lead to _focus, which ends with this object, so they are cleared while the session
// still exists.
DesktopInput::~DesktopInput() {
    _session.GetEngine().SetInputSource(nullptr);
    _session.GetPresentation().GetFrameRenderer().SetOverlay(nullptr);
}

}  // namespace tarn
