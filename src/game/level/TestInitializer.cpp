/*
 * Fills the map before registering the producer that answers with it, so no asker sees it half
 * set.
 */
#include "game/level/TestInitializer.h"

#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "game/level/TestMapBuilder.h"

namespace tarn {

void TestInitializer::OnCreate() {
    _mapInformation = TestMapBuilder().GetMapInformation();
    KelQuestionSystem::Instance().AddAnswerProducer(
        QuestionId::MapInformation,
        QuestionAnswer::Bind<&TestInitializer::MapInformationAnswer>(this));
}

Value TestInitializer::MapInformationAnswer(const Value&) {
    // Points into this component, which must outlive any use of the answer.
    return Value(&_mapInformation);
}

}  // namespace tarn
