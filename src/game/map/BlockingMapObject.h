#pragma once

#include "game/map/BaseMapObject.h"

namespace tarn {

// A map object the player cannot walk into. Only the strip ahead of the player is tested: a
// player already overlapping it is not pushed out, it just cannot step further in.
template <MapObjectKind K>
class BlockingMapObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = K;
    MapObjectKind GetKind() const override { return Kind; }

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override {
        return !CheckIntersection(canPlayerMoveQuestion.moveRect);
    }
    VoteReach GetVoteReach(Rect& area) const override { return ReachOfColliders(area); }

  protected:
    void Initialization() override {}
};

}  // namespace tarn
