#pragma once

#include "game/map/BaseMapObject.h"

namespace tarn {

// A wall of the maze; blocks like an obstacle.
class MapWall : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Wall;
    MapObjectKind GetKind() const override { return Kind; }

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override {
        return !CheckIntersection(canPlayerMoveQuestion.moveRect);
    }
    VoteReach GetVoteReach(Rect& area) const override { return ReachOfColliders(area); }

  protected:
    void Initialization() override {}
};

}  // namespace tarn
