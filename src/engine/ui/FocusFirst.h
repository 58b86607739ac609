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

class FocusFirst : public Component, public IFocusPreference {
  public:
    int Priority = 1;
    int FocusPriority() const override { return Priority; }
};

}  // namespace tarn
