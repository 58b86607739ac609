#include "core/ui/HideComponentButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace tarn {

template <bool Shows>
void SetActiveOnClick<Shows>::OnFirstFrame() {
    if (auto* button = this->template GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&SetActiveOnClick::OnClick>(this));
    }
}

template <bool Shows>
void SetActiveOnClick<Shows>::OnClick() {
    if (Component != nullptr) {
        Component->SetActive(Shows);
    }
}

template class SetActiveOnClick<false>;
template class SetActiveOnClick<true>;

void HideOnLoad::OnCreate() {
    // Switched off (by the rate-me panel, which shows itself as its screen is created, or in
    // the screen file), it leaves the object as it is.
    if (IsEnabled()) {
        GetGameObject()->SetActive(false);
    }
}

}  // namespace tarn
