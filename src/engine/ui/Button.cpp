/*
 * Sends pointer clicks and direct calls through one interactable check to onClick.
 */
#include "engine/ui/Button.h"

namespace tarn {

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace tarn
