#include "game/map/CoinCounter.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "game/map/CoinObject.h"

namespace tarn {

namespace {
bool IsCoin(IMapObject* object) {
    return AsKind<CoinObject>(object) != nullptr;
}
}  // namespace

void CoinCounter::OnCreate() {
    _coinCount = CoinCountDto{};
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer<&CoinCounter::RegisterCoinHandler>(EventId::RegisterMapObject, this);
    events.AddEventConsumer<&CoinCounter::DestroyCoinHandler>(EventId::DestroyMapObject, this);
    KelQuestionSystem::Instance().AddAnswerProducer<&CoinCounter::CoinCountAnswer>(
        QuestionId::CoinCount, this);
}

CoinCountDto* CoinCounter::CoinCountAnswer() {
    return &_coinCount;
}

void CoinCounter::RegisterCoinHandler(IMapObject* object) {
    if (IsCoin(object)) {
        ++_coinCount.coinCount;
    }
}

void CoinCounter::DestroyCoinHandler(IMapObject* object) {
    if (!IsCoin(object)) {
        return;
    }
    --_coinCount.coinCount;
    if (_coinCount.coinCount == 0) {
        KelEventSystem::Instance().SendEvent(EventId::AllCoinsFound);
    }
}

}  // namespace tarn
