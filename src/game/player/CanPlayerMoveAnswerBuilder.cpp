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
    questions.AddAnswerProducer(QuestionId::CanPlayerMove,
                                QuestionAnswer::Bind<&C::CanPlayerMoveAnswerHandler>(this));
    questions.WaitQuestion(QuestionId::MapInformation,
                           GuardedWait<&C::InitMapInformation>(this, _life));
    questions.WaitQuestion(QuestionId::SceneObjectMapContainer,
                           GuardedWait<&C::WaitGOContainer>(this, _life));
}

void CanPlayerMoveAnswerBuilder::InitMapInformation() {
    _mapInformation =
        KelQuestionSystem::Instance().Question<MapInformation*>(QuestionId::MapInformation);
}

void CanPlayerMoveAnswerBuilder::WaitGOContainer() {
    _mapObjectContainer = KelQuestionSystem::Instance().Question<MapObjectContainer*>(
        QuestionId::SceneObjectMapContainer);
}

Value CanPlayerMoveAnswerBuilder::CanPlayerMoveAnswerHandler(const Value& arg) {
    if (!arg.Is<CanPlayerMoveQuestion*>()) {
        Log::Error("Unknown question " + arg.ToString());
        return Value();
    }
    // One answer object for the whole scene: the asker reads it before the next query.
    _canPlayerMoveAnswer->SetCanMove(true);
    if (!CheckMapObjectCanMove(*arg.As<CanPlayerMoveQuestion*>())) {
        _canPlayerMoveAnswer->SetCanMove(false);
    }
    return Value(_canPlayerMoveAnswer.get());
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
