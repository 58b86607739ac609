/*
 * Gathers the colours carried by ObtainKey events and answers AvailableKeys with the address of
 * the list. A payload of another type is logged and dropped, leaving the list unchanged.
 */
#include "game/map/KeyContainer.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"

namespace tarn {

void KeyContainer::OnFirstFrame() {
    KelEventSystem::Instance().AddEventConsumer(EventId::ObtainKey,
                                                Event::Bind<&KeyContainer::ObtainKeyHandler>(this));
    KelQuestionSystem::Instance().AddAnswerProducer(
        QuestionId::AvailableKeys, QuestionAnswer::Bind<&KeyContainer::AvailableKeysAnswer>(this));
}

Value KeyContainer::AvailableKeysAnswer(const Value&) {
    // Points at the vector itself, not its elements, so the answer survives a reallocation by
    // push_back.
    return Value(&_keys);
}

void KeyContainer::ObtainKeyHandler(const Value& arg) {
    if (!arg.Is<KeyType>()) {
        Log::Error("Unknown type " + (arg.IsNone() ? std::string() : arg.ToString()));
        return;
    }
    _keys.push_back(arg.As<KeyType>());
}

}  // namespace tarn
