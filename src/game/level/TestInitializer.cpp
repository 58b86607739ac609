#include "game/level/TestInitializer.h"

#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "game/level/TestMapBuilder.h"

namespace tarn {

void TestInitializer::OnCreate() {
    _mapInformation = TestMapBuilder().GetMapInformation();
    KelQuestionSystem::Instance().AddAnswerProducer<&TestInitializer::MapInformationAnswer>(
        QuestionId::MapInformation, this);
}

MapInformation* TestInitializer::MapInformationAnswer() {
    return &_mapInformation;
}

}  // namespace tarn
