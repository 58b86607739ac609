// Uses of the buses that must not compile, one per TARN_CASE. Case 0 holds their well-typed
// counterparts and must compile, so that each other case fails for its own mistake alone.
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Vector2.h"
#include "game/map/KeyType.h"

namespace tarn {

struct Lock {
    void OnKey(KeyType) {}
    void OnNumber(int) {}
    void OnAnything(const Value&) {}
    Vector2 Position() { return {}; }
    int Number() { return 0; }
};

void Use(KelEventSystem& events, KelQuestionSystem& questions, Lock& lock) {
#if TARN_CASE == 0
    events.SendEvent(EventId::ObtainKey, KeyType::Blue);
    events.SendEvent(EventId::AllCoinsFound);
    events.AddEventConsumer<&Lock::OnKey>(EventId::ObtainKey, &lock);
    events.AddEventConsumer<&Lock::OnKey, &Lock::OnAnything>(EventId::ObtainKey, &lock);
    events.AddEventConsumer(EventId::ObtainKey, [](KeyType) {});
    questions.AddAnswerProducer<&Lock::Position>(QuestionId::PlayerPosition, &lock);
    Vector2 at = questions.Question(QuestionId::PlayerPosition);
    events.SendEvent(EventId::MovePlayer, at);
#elif TARN_CASE == 1
    events.SendEvent(EventId::ObtainKey, Vector2(1, 2));  // a vector on a key event
#elif TARN_CASE == 2
    events.SendEvent(EventId::ObtainKey, 2);  // a number on a key event
#elif TARN_CASE == 3
    events.SendEvent(EventId::AllCoinsFound, KeyType::Blue);  // a payload where none is carried
#elif TARN_CASE == 4
    events.SendEvent(EventId::ObtainKey);  // no payload where one is carried
#elif TARN_CASE == 5
    events.AddEventConsumer<&Lock::OnNumber>(EventId::ObtainKey, &lock);  // numbers, not keys
#elif TARN_CASE == 6
    events.AddEventConsumer<&Lock::OnAnything>(EventId::ObtainKey, &lock);  // anything at all
#elif TARN_CASE == 7
    events.AddEventConsumer(EventId::MovePlayer, [](KeyType) {});  // a key where a vector comes
#elif TARN_CASE == 8
    questions.AddAnswerProducer<&Lock::Number>(QuestionId::PlayerPosition, &lock);  // wrong answer
#endif
}

}  // namespace tarn
