#include "core/ui/EventButton.h"

#include "core/messaging/KelEventSystem.h"
#include "engine/ui/Button.h"

namespace tarn {

void EventButton::OnFirstFrame() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&EventButton::OnClick>(this));
    }
}

void EventButton::OnClick() {
    KelEventSystem::Instance().SendEvent(AnyEvent(EventId), Value(EventValue));
}

}  // namespace tarn
