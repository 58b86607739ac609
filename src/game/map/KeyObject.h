#pragma once

#include "game/map/BaseMapObject.h"
#include "game/map/KeyType.h"

namespace tarn {

enum class KeyState { Active = 0, Disabled = 1 };

constexpr const char* ToString(KeyState s) {
    return s == KeyState::Active ? "Active" : s == KeyState::Disabled ? "Disabled" : "Unknown";
}

// A key lying on the map. Touching it picks it up: every lock of its colour can now be
// opened. The key only hides; it stays registered and answers yes from then on.
class KeyObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Key;
    MapObjectKind GetKind() const override { return Kind; }

    ::tarn::KeyType KeyType = ::tarn::KeyType::Blue;

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    VoteReach GetVoteReach(Rect& area) const override { return ReachOfColliders(area); }

    KeyState GetKeyState() const { return _keyState; }

  protected:
    void Initialization() override;

  private:
    KeyState _keyState = KeyState::Active;
};

}  // namespace tarn
