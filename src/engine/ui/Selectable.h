#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tarn {

class Graphic;

// A widget the user can press: it takes pointers only while `interactable` (and enabled and
// active), and tints its target graphic (by default the graphic on its own object) by state.
// Several pointers may hold it at once; it looks pressed while any of them does.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Graphic* targetGraphic = nullptr;

    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    void SetInteractable(bool value);
    // Whether some pointer is holding it down now.
    bool IsPressed() const { return !_pointersDown.empty(); }
    bool IsHeldBy(int pointerId) const;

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
    std::vector<int> _pointersDown;
};

}  // namespace tarn
