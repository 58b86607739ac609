#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// A button that wants the focus when its screen or panel opens: of the buttons that can be
// pressed, the one with the highest priority gets it. Components of a button may implement
// IFocusPreference themselves (a level button prefers itself while its level is open).
class IFocusPreference {
  public:
    virtual ~IFocusPreference() = default;
    // Negative: no wish.
    virtual int FocusPriority() const = 0;
};

// How the keys move the focus on a screen, kept per screen (Scene::Shared). A screen whose
// arrow keys do something of their own (the level editor pans its map with them) turns
// `arrowsMoveFocus` off: there only Tab and Shift+Tab move the focus.
struct FocusRules {
    bool arrowsMoveFocus = true;
};

class FocusFirst : public Component, public IFocusPreference {
  public:
    int Priority = 1;
    int FocusPriority() const override { return Priority; }
};

}  // namespace tarn
