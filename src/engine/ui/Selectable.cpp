/*
 * Tracks which pointers hold a widget and shows its state through a tint or a swapped picture.
 * Presses, releases, hovering and enabling change the state first and then call UpdateTint, which
 * also runs UpdatePicture, so the look is derived from the state each time. New code that changes
 * the state must do the same.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace tarn {

void Selectable::OnCreate() {
    UpdateTint();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    // A hidden widget is let go: its pointers' releases will not reach it.
    _pointersDown.clear();
    _hovered = false;
    UpdateTint();
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!value) {
        _pointersDown.clear();
    }
    UpdateTint();
}

void Selectable::SetHovered(bool value) {
    if (_hovered != value) {
        _hovered = value;
        UpdateTint();
    }
}

bool Selectable::IsHeldBy(int pointerId) const {
    return std::find(_pointersDown.begin(), _pointersDown.end(), pointerId) != _pointersDown.end();
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    // Pointer ids stay unique in the list, so one release is enough to let go.
    if (!IsInteractable() || IsHeldBy(event.pointerId)) {
        return;
    }
    _pointersDown.push_back(event.pointerId);
    UpdateTint();
    PressDown(event);
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    // A release whose press was refused, or already dropped by disabling, finds no entry, so
    // PressUp does not run for it.
    auto it = std::find(_pointersDown.begin(), _pointersDown.end(), event.pointerId);
    if (it == _pointersDown.end()) {
        return;
    }
    _pointersDown.erase(it);
    UpdateTint();
    PressUp(event);
}

void Selectable::UpdatePicture() {
    Image* image = GetComponent<Image>();
    const bool pressed = IsPressed() && IsInteractable() && !pressedSprite.empty();
    // Acts only when the pressed look changes; a second run while held would save the pressed
    // picture as the one to put back.
    if (image == nullptr || pressed == _showingPressed) {
        return;
    }
    if (pressed) {
        _releasedSprite = image->sprite;
        image->SetSprite(pressedSprite);
    } else if (image->sprite == pressedSprite) {
        // (A picture changed by the game while held is left as the game set it.)
        image->SetSprite(_releasedSprite);
    }
    _showingPressed = pressed;
}

void Selectable::UpdateTint() {
    UpdatePicture();
    if (targetGraphic == nullptr) {
        // Widgets built by code may get their picture after the button.
        targetGraphic = GetComponent<Graphic>();
        if (targetGraphic == nullptr) {
            return;
        }
    }
    // Disabled wins over pressed, and pressed over hovered.
    if (!interactable) {
        targetGraphic->SetTint(disabledColor);
    } else if (IsPressed() && pressedSprite.empty()) {
        targetGraphic->SetTint(pressedColor);
    } else if (_hovered && !IsPressed()) {
        targetGraphic->SetTint(highlightedColor);
    } else {
        // A held widget with a pressed sprite also ends here, even when hovered.
        targetGraphic->SetTint(normalColor);
    }
}

}  // namespace tarn
