#include "game/map/LockObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

void LockObject::Initialization() {
    _lockStatus = LockStatus::Active;
    KelEventSystem::Instance().AddEventConsumer<&LockObject::ObtainKeyHandler>(EventId::ObtainKey,
                                                                               this);
}

void LockObject::ObtainKeyHandler(::tarn::KeyType key) {
    // A later key of the same colour re-arms an opened lock; it stays hidden and opens again,
    // with its sound, on the next step into its place.
    if (key == KeyType) {
        _lockStatus = LockStatus::GetKey;
    }
}

bool LockObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    if (_lockStatus == LockStatus::Disabled || !CheckIntersection(canPlayerMoveQuestion.moveRect)) {
        return true;
    }
    if (_lockStatus == LockStatus::Active) {
        return false;
    }
    _lockStatus = LockStatus::Disabled;
    GetGameObject()->SetActive(false);
    KelEventSystem::Instance().SendEvent(EventId::PlaySound, SoundId::LockOpen);
    return true;
}

}  // namespace tarn
