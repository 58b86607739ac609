#pragma once

#include "game/map/BaseMapObject.h"
#include "game/map/KeyType.h"

namespace tarn {

enum class LockStatus { Active = 0, GetKey = 1, Disabled = 2 };

constexpr const char* ToString(LockStatus s) {
    switch (s) {
        case LockStatus::Active:
            return "Active";
        case LockStatus::GetKey:
            return "GetKey";
        case LockStatus::Disabled:
            return "Disabled";
    }
    return "Unknown";
}

// A coloured lock. It stops the player until a key of its colour has been picked up; then
// the next step into it opens it (it disappears) and goes ahead. It tests the strip ahead of
// the player, so a locked door stops the player before it is touched.
class LockObject : public BaseMapObject {
  public:
    static constexpr MapObjectKind Kind = MapObjectKind::Lock;
    MapObjectKind GetKind() const override { return Kind; }

    ::tarn::KeyType KeyType = ::tarn::KeyType::Blue;

    bool CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) override;
    VoteReach GetVoteReach(Rect& area) const override { return ReachOfColliders(area); }
    void ObtainKeyHandler(::tarn::KeyType key);

    LockStatus GetLockStatus() const { return _lockStatus; }

  protected:
    void Initialization() override;

  private:
    LockStatus _lockStatus = LockStatus::Active;
};

}  // namespace tarn
