#pragma once

#include "game/map/BaseMapObject.h"

namespace tarn {

class KelEventSystem;

// A collectable. Touching it during a movement step picks it up: the coin sound plays, the
// coin announces its removal (the counter counts down) and its scene object goes. It never
// blocks the player.
class CoinObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Coin;
    MapObjectKind GetKind() const override { return Kind; }

    CoinObject();

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    VoteReach GetVoteReach(Rect& area) const override { return ReachOfColliders(area); }

  protected:
    void Initialization() override {}

  private:
    KelEventSystem* _eventSystem;
};

}  // namespace tarn
