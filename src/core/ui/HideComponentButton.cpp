#include "core/ui/HideComponentButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace tarn {

void HideComponentButton::OnFirstFrame() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&HideComponentButton::OnClick>(this));
    }
}

void HideComponentButton::OnClick() {
    if (Component != nullptr) {
        Component->SetActive(false);
    }
}

void ShowComponentButton::OnFirstFrame() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&ShowComponentButton::OnClick>(this));
    }
}

void ShowComponentButton::OnClick() {
    if (Component != nullptr) {
        Component->SetActive(true);
    }
}

void HideOnLoad::OnCreate() {
    // Switched off (by the rate-me panel, which shows itself as its screen is created, or in
    // the screen file), it leaves the object as it is.
    if (IsEnabled()) {
        GetGameObject()->SetActive(false);
    }
}

}  // namespace tarn
