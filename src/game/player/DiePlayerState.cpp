/*
 * Supplies just the steps of the ending: the base class runs them from its first Update, and its
 * flag keeps later updates from repeating the cry.
 */
#include "game/player/DiePlayerState.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "game/audio/SoundId.h"
#include "game/player/PlayerAnimationController.h"

namespace tarn {

void DiePlayerState::PlayEnding(PlayerAnimationController& animation) {
    KelEventSystem& events = KelEventSystem::Instance();
    events.SendEvent(EventId::PlaySound, SoundId::PlayerDie);
    events.SendEvent(EventId::StopSound, SoundId::PlayerMove);
    animation.ChangeAnimation(PlayerAnimationStateEnum::Die);
}

}  // namespace tarn
