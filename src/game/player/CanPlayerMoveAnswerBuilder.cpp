#include "game/player/CanPlayerMoveAnswerBuilder.h"

#include <algorithm>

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
    // Only the objects whose vote the step can meet, in registration order: the others would
    // let it through and do nothing. The registry is left alone during a query (removals wait
    // for the end of the frame), but a vote may ask again, so a query nested in another has
    // a list of its own.
    const Rect& p = question.playerRect;
    const Rect& m = question.moveRect;
    const Rect area =
        Rect::FromMinMax({std::min(p.XMin(), m.XMin()), std::min(p.YMin(), m.YMin())},
                         {std::max(p.XMax(), m.XMax()), std::max(p.YMax(), m.YMax())});
    std::vector<IMapObject*> nested;
    std::vector<IMapObject*>& voters = _queryDepth == 0 ? _voters : nested;
    _mapObjectContainer->VotersNear(area, voters);
    ++_queryDepth;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{_queryDepth};
    for (IMapObject* object : voters) {
        if (!object->CanPlayerMove(question)) {
            return false;
        }
    }
    return true;
}

}  // namespace tarn
