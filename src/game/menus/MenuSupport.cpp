/*
 * Small helpers the menus share. Sound and settings go through the event and question systems, so
 * a caller needs no pointer to the component that plays or answers.
 */
#include "game/menus/MenuSupport.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundId.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn::menus {

void PlayClickSound() {
    KelEventSystem::Instance().SendEvent(EventId::PlaySound, SoundId::ButtonClick);
}

PrefsDTO* AskPrefs() {
    return KelQuestionSystem::Instance().Question(QuestionId::Prefs);
}

// The result is null when the object has no Button; the log entry names the component type and
// object path, and the caller still has to check.
Button* TakeButton(const Component& owner) {
    Button* button = owner.GetComponent<Button>();
    if (button == nullptr) {
        Log::Error(owner.GetTypeName() + " on " + owner.GetGameObject()->GetPath() +
                   ": no Button on its object");
    }
    return button;
}

}  // namespace tarn::menus
