#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tarn {

class Graphic;

// A widget the user can press: it takes pointers only while `interactable` (and enabled and
// active), and tints its target graphic (by default the graphic on its own object) by state.
// With a `pressedSprite`, the picture of the image on its own object changes to that one while
// it is held instead of taking the pressed tint. Several pointers may hold it at once; it looks
// pressed while any of them does.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{1, 0.9f, 0.72f, 1};  // the mouse is over it
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Graphic* targetGraphic = nullptr;
    std::string pressedSprite;  // resource path; empty: the pressed tint

    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    void SetInteractable(bool value);
    // Whether some pointer is holding it down now.
    bool IsPressed() const { return !_pointersDown.empty(); }
    bool IsHeldBy(int pointerId) const;
    // The mouse rests over it (the UI event system tells it).
    void SetHovered(bool value);
    bool IsHovered() const { return _hovered; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Called after the press state changed.
    virtual void PressDown(const PointerEventData& event) {}
    virtual void PressUp(const PointerEventData& event) {}
    void UpdateTint();

  private:
    void UpdatePicture();

    std::vector<int> _pointersDown;
    std::string _releasedSprite;  // the picture to put back when the last pointer lets go
    bool _showingPressed = false;
    bool _hovered = false;
};

}  // namespace tarn
