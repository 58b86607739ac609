#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tarn {

// A clickable button: a press and a release on the button by the same pointer, without
// dragging away, is a click. A game component takes the clicks with
//   GetComponent<Button>()->onClick.Add(Delegate<void()>::Bind<&MyPanel::OnClick>(this));
// and screens bind clicks to components by name (see UiBindings).
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
    // Clicks the button as a user would (nothing when it is not interactable).
    void Click();
};

// The press/release extension: reports the pointer going down on the control and coming up
// again, with the pointer button that caused it. Each pointer is tracked on its own, so two
// fingers on two such buttons hold both, and a release is told to the button that took the
// press wherever the finger is by then.
class PressReleaseButton : public Selectable {
  public:
    UiEvent<const PointerEventData&> onPress;
    UiEvent<const PointerEventData&> onRelease;

  protected:
    void PressDown(const PointerEventData& event) override { onPress.Invoke(event); }
    void PressUp(const PointerEventData& event) override { onRelease.Invoke(event); }
};

}  // namespace tarn
