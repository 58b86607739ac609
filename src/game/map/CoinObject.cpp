#include "game/map/CoinObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"

namespace tarn {

CoinObject::CoinObject() : _eventSystem(&KelEventSystem::Instance()) {}

bool CoinObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    if (!CheckIntersection(canPlayerMoveQuestion.playerRect)) {
        return true;
    }
    _eventSystem->SendEvent(EventId::PlaySound, SoundId::Coin);
    // The container drops the coin from the registry on its next frame, before the next
    // query, so a coin is picked up once.
    _eventSystem->SendEvent(EventId::DestroyMapObject, this);
    GetGameObject()->Destroy();
    return true;
}

}  // namespace tarn
