#include "game/map/DoorObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

void DoorObject::Initialization() {
    _doorState = DoorState::Closed;
    KelEventSystem::Instance().AddEventConsumer(
        EventId::AllCoinsFound, Event::Bind<&DoorObject::AllCoinsFoundHandler>(this));
    KelEventSystem::Instance().AddEventConsumer(EventId::PlayerDie,
                                                Event::Bind<&DoorObject::PlayerDieHandler>(this));
}

void DoorObject::PlayerDieHandler(const Value&) {
    // The level is lost: a spike that caught the player in the same step as the door does
    // not let it win as well.
    _playerDied = true;
}

void DoorObject::AllCoinsFoundHandler(const Value&) {
    _doorState = DoorState::Open;
    if (DoorClosed != nullptr) {
        DoorClosed->SetActive(false);
    }
    KelEventSystem::Instance().SendEvent(EventId::PlaySound, Value(SoundId::DoorOpen));
}

bool DoorObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    if (_doorState != DoorState::Open || _playerDied ||
        !CheckIntersection(canPlayerMoveQuestion.playerRect)) {
        return true;
    }
    KelEventSystem& events = KelEventSystem::Instance();
    events.SendEvent(EventId::GoToWinState);
    events.SendEvent(EventId::PlaySound, Value(SoundId::PlayerYeah));
    return true;
}

}  // namespace tarn
