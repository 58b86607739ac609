/*
 * Appends each ObtainKey payload to one list and answers AvailableKeys with a pointer to it. Both
 * hookups are made on the first frame, so a key event sent before then is not recorded.
 */
#include "game/map/KeyContainer.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"

namespace tarn {

void KeyContainer::OnFirstFrame() {
    KelEventSystem::Instance()
        .AddEventConsumer<&KeyContainer::ObtainKeyHandler, &KeyContainer::UnknownPayload>(
            EventId::ObtainKey, this);
    KelQuestionSystem::Instance().AddAnswerProducer<&KeyContainer::AvailableKeysAnswer>(
        QuestionId::AvailableKeys, this);
}

std::vector<KeyType>* KeyContainer::AvailableKeysAnswer() {
    // The address of the member itself: a caller that writes through it changes the record.
    return &_keys;
}

void KeyContainer::ObtainKeyHandler(KeyType key) {
    _keys.push_back(key);
}

void KeyContainer::UnknownPayload(const Value& arg) {
    Log::Error("Unknown type " + (arg.IsNone() ? std::string() : arg.ToString()));
}

}  // namespace tarn
