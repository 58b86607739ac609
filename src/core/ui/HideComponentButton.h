#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// Shows (or hides) another scene object, and everything under it, whenever the button on its
// own object is clicked.
template <bool Shows>
class SetActiveOnClick : public Component {
  public:
    GameObject* Component = nullptr;

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
};

// Hides another scene object whenever the button on its own object is clicked: the close
// button of a panel.
class HideComponentButton : public SetActiveOnClick<false> {};

// Shows another scene object whenever the button on its own object is clicked.
class ShowComponentButton : public SetActiveOnClick<true> {};

// Hides its own object the moment it is created, after the components of its screen have been
// made: a panel that waits for its moment, with its consumers already registered. Disabled
// before its creation comes, it does nothing.
class HideOnLoad : public tarn::Component {
  protected:
    void OnCreate() override;
};

}  // namespace tarn
