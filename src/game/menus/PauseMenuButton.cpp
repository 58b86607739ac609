/*
 * Turns a click on the button into an event, so the button needs no pointer to the panel that
 * answers it.
 */
#include "game/menus/PauseMenuButton.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuSupport.h"

namespace tarn {

void PauseMenuButton::OnFirstFrame() {
    if (Button* button = menus::TakeButton(*this)) {
        button->onClick.Add(Delegate<void()>::Bind<&PauseMenuButton::OnClick>(this));
    }
}

void PauseMenuButton::OnClick() {
    KelEventSystem::Instance().SendEvent(EventId::PauseButtonPressed);
}

}  // namespace tarn
