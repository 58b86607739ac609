/*
 * Picks the key up on the first movement step whose player rectangle meets its colliders, and lets
 * every step pass.
 */
#include "game/map/KeyObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

void KeyObject::Initialization() {
    _keyState = KeyState::Active;
}

bool KeyObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    if (_keyState != KeyState::Active || !CheckIntersection(canPlayerMoveQuestion.playerRect)) {
        return true;
    }
    KelEventSystem& events = KelEventSystem::Instance();
    events.SendEvent(EventId::ObtainKey, KeyType);
    // Later steps can still ask this object, so this state is what keeps ObtainKey from being sent
    // twice.
    _keyState = KeyState::Disabled;
    GetGameObject()->SetActive(false);
    events.SendEvent(EventId::PlaySound, SoundId::Key);
    return true;
}

}  // namespace tarn
