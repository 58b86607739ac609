#pragma once

#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/messaging/Value.h"
#include "engine/base/BoxGrid.h"
#include "engine/scene/Component.h"
#include "game/Errors.h"

namespace tarn {

class IMapObject;

// The registry of the play scene's live map objects, filled as they announce themselves on
// their first frame. The movement query walks it in registration order. Removals announced
// during a query only take effect at the end of the frame, so the walk never sees the
// registry change under it, and the next frame's queries never see a collected coin again,
// whichever order the engine gives the player and the container within the frame.
//
// The objects of a level all register in the same first frame, in whatever order the engine
// runs first frames, which it does not fix. So that the walk (where the first refusal ends the
// query, and the door may or may not see the last coin taken in the same query) does not
// depend on that order, objects that register in one frame take their places by their order
// in the scene, which is the order of the level file; objects without a scene object go last.
class MapObjectContainer : public Component {
  public:
    // The registered objects in registration order.
    const std::vector<IMapObject*>& MapObjects() const {
        Settle();
        return _order;
    }
    // The registered objects whose vote a step within `area` can meet, in registration order:
    // those whose reach meets the area and those that reach everywhere (see
    // IMapObject::GetVoteReach). The rest would let the step through and do nothing.
    void VotersNear(const Rect& area, std::vector<IMapObject*>& out) const;
    // The object under a number, or nullptr.
    IMapObject* Find(std::int32_t id) const;
    bool Contains(std::int32_t id) const { return _mapObjects.count(id) != 0; }

    void RegisterMapObjectHandler(IMapObject* object);
    void DestroyMapObjectHandler(IMapObject* object);
    static void UnknownPayload(const Value& arg);

  protected:
    void OnCreate() override;
    void OnEndOfFrame() override;

  private:
    MapObjectContainer* SceneObjectMapContainerAnswer();
    // Puts the objects registered since the last look into their places: each takes its
    // scene place once, they are sorted among themselves and merged behind the rest, so a
    // level of n objects registering in one frame costs n log n, not n squared.
    void Settle() const;

    // Lookup by number beside the registration order, which the walk needs.
    std::unordered_map<std::int32_t, IMapObject*> _mapObjects;
    mutable std::vector<IMapObject*> _order;
    // Beside _order: the frame each object registered in and its place in the scene.
    struct Place {
        std::int64_t frame = 0;
        std::vector<std::size_t> scenePath;  // sibling indices from the top; empty goes last
        bool operator<(const Place& other) const;
    };
    mutable std::vector<Place> _places;
    // Registered, not yet in `_order`; their places are taken when they are settled.
    mutable std::vector<std::pair<std::int64_t, IMapObject*>> _unsettled;
    std::vector<IMapObject*> _destroyListObjects;

    // The voters by reach: in a grid by their areas, or asked about every step. Numbers that
    // grow along the registration order put the voters near a step back in that order.
    using Ranked = std::pair<std::uint64_t, IMapObject*>;
    struct Voter {
        std::uint64_t rank = 0;
        BoxGrid<Ranked>::Place place;  // not placed: it reaches everywhere
    };
    void Renumber() const;
    void PlaceNewVoters() const;
    void ForgetVoter(IMapObject* object);
    mutable std::unordered_map<IMapObject*, Voter> _voters;
    mutable BoxGrid<Ranked> _voteGrid;
    mutable std::vector<Ranked> _votesEverywhere;
    mutable std::vector<Ranked> _unplaced;  // settled, reach not read yet
    mutable std::uint64_t _nextRank = 0;
    mutable std::vector<Ranked> _near;  // storage kept
};

}  // namespace tarn
