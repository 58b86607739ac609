#pragma once

#include "game/map/BaseMapObject.h"

namespace tarn {

enum class DoorState { Closed = 0, Open = 1 };

constexpr const char* ToString(DoorState s) {
    return s == DoorState::Closed ? "Closed" : s == DoorState::Open ? "Open" : "Unknown";
}

// The exit. It opens when the last coin is found; walking onto the open door wins the level.
// A closed door never blocks: the player walks over it without effect.
class DoorObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Door;
    MapObjectKind GetKind() const override { return Kind; }

    // The closed-door picture inside the template, hidden when the door opens. The template
    // also has a direct child "door-open-0" with the open-door picture (the exit pointer
    // looks for it).
    GameObject* DoorClosed = nullptr;

    static constexpr const char* OpenDoorChildName = "door-open-0";

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    VoteReach GetVoteReach(Rect& area) const override { return ReachOfColliders(area); }
    void AllCoinsFoundHandler();
    void PlayerDieHandler();

    DoorState GetDoorState() const { return _doorState; }

  protected:
    void Initialization() override;

  private:
    DoorState _doorState = DoorState::Closed;
    bool _playerDied = false;
};

}  // namespace tarn
