/*
 * Keeps a running coin total from two map object events and serves it to askers. Registration adds
 * one and destruction takes one away, while objects of other kinds pass through both handlers
 * without effect. The removal that brings the total to zero sends AllCoinsFound from inside the
 * handler.
 */
#include "game/map/CoinCounter.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "game/map/CoinObject.h"

namespace tarn {

namespace {
bool IsCoin(const Value& arg) {
    IMapObject* object = arg.TryAs<IMapObject*>();
    return AsKind<CoinObject>(object) != nullptr;
}
}  // namespace

void CoinCounter::OnCreate() {
    _coinCount = CoinCountDto{};
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer(EventId::RegisterMapObject,
                            Event::Bind<&CoinCounter::RegisterCoinHandler>(this));
    events.AddEventConsumer(EventId::DestroyMapObject,
                            Event::Bind<&CoinCounter::DestroyCoinHandler>(this));
    KelQuestionSystem::Instance().AddAnswerProducer(
        QuestionId::CoinCount, QuestionAnswer::Bind<&CoinCounter::CoinCountAnswer>(this));
}

Value CoinCounter::CoinCountAnswer(const Value&) {
    // The answer is the address of this component's member, so it must not be used after the
    // component has gone.
    return Value(&_coinCount);
}

void CoinCounter::RegisterCoinHandler(const Value& arg) {
    if (IsCoin(arg)) {
        ++_coinCount.coinCount;
    }
}

void CoinCounter::DestroyCoinHandler(const Value& arg) {
    if (!IsCoin(arg)) {
        return;
    }
    --_coinCount.coinCount;
    // Tested only after a decrement, so a map without coins announces nothing. With two coins, 2
    // to 1 is silent and 1 to 0 sends.
    if (_coinCount.coinCount == 0) {
        KelEventSystem::Instance().SendEvent(EventId::AllCoinsFound);
    }
}

}  // namespace tarn
