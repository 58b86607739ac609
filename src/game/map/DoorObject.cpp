#include "game/map/DoorObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

void DoorObject::Initialization() {
    _doorState = DoorState::Closed;
    KelEventSystem::Instance().AddEventConsumer<&DoorObject::AllCoinsFoundHandler>(
        EventId::AllCoinsFound, this);
    KelEventSystem::Instance().AddEventConsumer<&DoorObject::PlayerDieHandler>(EventId::PlayerDie,
                                                                               this);
}

void DoorObject::PlayerDieHandler() {
    // The level is lost: a spike that caught the player in the same step as the door does
    // not let it win as well.
    _playerDied = true;
}

void DoorObject::AllCoinsFoundHandler() {
    _doorState = DoorState::Open;
    if (DoorClosed != nullptr) {
        DoorClosed->SetActive(false);
    }
    KelEventSystem::Instance().SendEvent(EventId::PlaySound, SoundId::DoorOpen);
}

bool DoorObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    if (_doorState != DoorState::Open || _playerDied ||
        !CheckIntersection(canPlayerMoveQuestion.playerRect)) {
        return true;
    }
    KelEventSystem& events = KelEventSystem::Instance();
    events.SendEvent(EventId::GoToWinState);
    events.SendEvent(EventId::PlaySound, SoundId::PlayerYeah);
    return true;
}

}  // namespace tarn
