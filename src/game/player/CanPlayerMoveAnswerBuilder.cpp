#include "game/player/CanPlayerMoveAnswerBuilder.h"

#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "game/map/IMapObject.h"
#include "game/map/MapObjectContainer.h"
#include "game/player/GuardedWait.h"

namespace tarn {

CanPlayerMoveAnswerBuilder::CanPlayerMoveAnswerBuilder() : _life(std::make_shared<int>(0)) {}

CanPlayerMoveAnswerBuilder::~CanPlayerMoveAnswerBuilder() = default;

void CanPlayerMoveAnswerBuilder::OnCreate() {
    using C = CanPlayerMoveAnswerBuilder;
    _canPlayerMoveAnswer = std::make_unique<CanPlayerMoveAnswerDto>();
    KelQuestionSystem& questions = KelQuestionSystem::Instance();
    questions.AddAnswerProducer<&C::CanPlayerMoveAnswerHandler, &C::UnknownQuestion>(
        QuestionId::CanPlayerMove, this);
    questions.WaitQuestion(QuestionId::MapInformation,
                           GuardedWait<&C::InitMapInformation>(this, _life));
    questions.WaitQuestion(QuestionId::SceneObjectMapContainer,
                           GuardedWait<&C::WaitGOContainer>(this, _life));
}

void CanPlayerMoveAnswerBuilder::InitMapInformation() {
    _mapInformation = KelQuestionSystem::Instance().Question(QuestionId::MapInformation);
}

void CanPlayerMoveAnswerBuilder::WaitGOContainer() {
    _mapObjectContainer =
        KelQuestionSystem::Instance().Question(QuestionId::SceneObjectMapContainer);
}

void CanPlayerMoveAnswerBuilder::UnknownQuestion(const Value& arg) {
    Log::Error("Unknown question " + arg.ToString());
}

CanPlayerMoveAnswerDto* CanPlayerMoveAnswerBuilder::CanPlayerMoveAnswerHandler(
    CanPlayerMoveQuestion* question) {
    // One answer object for the whole scene: the asker reads it before the next query.
    _canPlayerMoveAnswer->SetCanMove(true);
    if (!CheckMapObjectCanMove(*question)) {
        _canPlayerMoveAnswer->SetCanMove(false);
    }
    return _canPlayerMoveAnswer.get();
}

bool CanPlayerMoveAnswerBuilder::CheckMapObjectCanMove(const CanPlayerMoveQuestion& question) {
    if (_mapObjectContainer == nullptr) {
        throw MapNotReadyError("the map's objects are not known yet; the step is not made");
    }
    // By index, the length read again each time: the registry itself is left alone during a
    // query (removals wait for the end of the frame), but a vote may do anything.
    const std::vector<IMapObject*>& objects = _mapObjectContainer->MapObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]->CanPlayerMove(question)) {
            return false;
        }
    }
    return true;
}

}  // namespace tarn
