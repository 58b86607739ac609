#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/messaging/Value.h"
#include "engine/scene/Component.h"
#include "game/Errors.h"
#include "game/map/CanPlayerMoveQuestion.h"

namespace tarn {

class IMapObject;
class MapInformation;
class MapObjectContainer;

// Answers the movement query: every registered map object votes on the step, in
// registration order, and the first refusal blocks it. The objects react to the player while
// they vote (a coin is collected, a trap arms), so the walk stops at the first refusal and the
// objects after it do not notice the player in that step.
class CanPlayerMoveAnswerBuilder : public Component {
  public:
    CanPlayerMoveAnswerBuilder();
    ~CanPlayerMoveAnswerBuilder() override;

    // The answer for a CanPlayerMoveQuestion; nothing for any other argument.
    CanPlayerMoveAnswerDto* CanPlayerMoveAnswerHandler(CanPlayerMoveQuestion* question);
    static void UnknownQuestion(const Value& arg);
    bool CheckMapObjectCanMove(const CanPlayerMoveQuestion& question);

    void InitMapInformation();
    void WaitGOContainer();

  protected:
    void OnCreate() override;

  private:
    std::unique_ptr<CanPlayerMoveAnswerDto> _canPlayerMoveAnswer;
    MapInformation* _mapInformation = nullptr;
    MapObjectContainer* _mapObjectContainer = nullptr;
    std::shared_ptr<const void> _life;
    std::vector<IMapObject*> _voters;  // the step's voters, storage kept
    int _queryDepth = 0;
};

}  // namespace tarn
