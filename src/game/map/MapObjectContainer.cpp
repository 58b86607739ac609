/*
 * Keeps the registry of live map objects and picks out those that a step can meet. Registering
 * only files an object under its number and in a waiting list; the first read after that sorts the
 * waiting objects into scene order, and the first voter query reads how far each one's vote
 * reaches. Ranks that grow along that order are stored with the voters, so every structure holding
 * a rank has to change together. Removals wait in a list until the end of the frame, then leave
 * all the structures at once.
 */
#include "game/map/MapObjectContainer.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Time.h"
#include "game/map/IMapObject.h"

namespace tarn {

// Works from the moment of registration, before the object is settled, and until the end of the
// frame in which its removal was announced.
IMapObject* MapObjectContainer::Find(std::int32_t id) const {
    auto found = _mapObjects.find(id);
    return found != _mapObjects.end() ? found->second : nullptr;
}

void MapObjectContainer::OnCreate() {
    _mapObjects.clear();
    _order.clear();
    _places.clear();
    _unsettled.clear();
    _destroyListObjects.clear();
    _voters.clear();
    _voteGrid.Clear();
    _votesEverywhere.clear();
    _unplaced.clear();
    _nextRank = 0;
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer<&MapObjectContainer::RegisterMapObjectHandler,
                            &MapObjectContainer::UnknownPayload>(EventId::RegisterMapObject, this);
    events.AddEventConsumer<&MapObjectContainer::DestroyMapObjectHandler,
                            &MapObjectContainer::UnknownPayload>(EventId::DestroyMapObject, this);
    KelQuestionSystem::Instance()
        .AddAnswerProducer<&MapObjectContainer::SceneObjectMapContainerAnswer>(
            QuestionId::SceneObjectMapContainer, this);
}

MapObjectContainer* MapObjectContainer::SceneObjectMapContainerAnswer() {
    return this;
}

// Only logs, so a payload of the wrong type leaves the registry as it was.
void MapObjectContainer::UnknownPayload(const Value& arg) {
    Log::Error("Unknown type: " + arg.ToString());
}

void MapObjectContainer::RegisterMapObjectHandler(IMapObject* object) {
    std::int32_t id = object->GetId();
    // A taken number throws before the object reaches the waiting list, so the first holder stays
    // registered and nothing is half added.
    if (!_mapObjects.emplace(id, object).second) {
        throw DuplicateMapObjectError("A map object with number " + std::to_string(id) +
                                      " is already registered");
    }
    // The frame is noted now because settling may happen in a later one, and the frame is the
    // first sorting key.
    _unsettled.emplace_back(GetTime().FrameCount(), object);
}

void MapObjectContainer::Settle() const {
    if (_unsettled.empty()) {
        return;
    }
    // Sibling numbers, worked out once for all the children of each parent met.
    std::unordered_map<const GameObject*, std::size_t> siblingIndex;
    std::unordered_set<const GameObject*> numberedParents;
    // Numbers all children of a parent the first time one of them is met, so later siblings cost
    // one lookup. A null parent stands for the scene's root objects.
    auto indexOf = [&](const GameObject* o) {
        const GameObject* parent = o->GetParent();
        if (numberedParents.insert(parent).second) {
            const std::vector<GameObject*>& siblings =
                parent != nullptr ? parent->GetChildren() : o->GetScene()->GetRootObjects();
            for (std::size_t i = 0; i < siblings.size(); ++i) {
                siblingIndex.emplace(siblings[i], i);
            }
        }
        // An object absent from its parent's list gets the size of the whole table, which is
        // larger than the index of any listed sibling, so it sorts behind them.
        auto found = siblingIndex.find(o);
        return found != siblingIndex.end() ? found->second : siblingIndex.size();
    };
    std::vector<std::pair<Place, IMapObject*>> batch;
    batch.reserve(_unsettled.size());
    for (const auto& [frame, object] : _unsettled) {
        Place place;
        place.frame = frame;
        // Climbs from the object to its root, then reverses: the third child of the second root
        // gets {1, 2}. A parent's path {1} is a prefix of that and so sorts before its children.
        for (const GameObject* o = object->GetSceneObject(); o != nullptr; o = o->GetParent()) {
            place.scenePath.push_back(indexOf(o));
        }
        std::reverse(place.scenePath.begin(), place.scenePath.end());
        batch.emplace_back(std::move(place), object);
    }
    _unsettled.clear();
    // Ties keep registration order, here and in the merge with the objects already placed.
    std::stable_sort(batch.begin(), batch.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t settled = _order.size();
    for (auto& [place, object] : batch) {
        _places.push_back(std::move(place));
        _order.push_back(object);
        _unplaced.emplace_back(_nextRank++, object);
    }
    // Both runs are sorted, so comparing the first newcomer with the last settled object is
    // enough. A merge is needed when, say, paths {0} and {3} were settled earlier in a frame and
    // {1} registers later in the same frame.
    if (settled == 0 || !(_places[settled] < _places[settled - 1])) {
        return;  // the usual case: the newcomers all come after the rest
    }
    // Merges indices instead of the objects, so that one permutation reorders both parallel
    // vectors. In the example above the result is 0, 2, 1.
    std::vector<std::size_t> order(_order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::inplace_merge(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(settled),
                       order.end(),
                       [&](std::size_t a, std::size_t b) { return _places[a] < _places[b]; });
    std::vector<IMapObject*> objects;
    std::vector<Place> places;
    objects.reserve(order.size());
    places.reserve(order.size());
    for (std::size_t i : order) {
        objects.push_back(_order[i]);
        places.push_back(std::move(_places[i]));
    }
    _order = std::move(objects);
    _places = std::move(places);
    Renumber();
}

// Makes each rank equal to the object's index in the order again, after a merge has put newcomers
// between older objects. Gaps left by removals close as well.
void MapObjectContainer::Renumber() const {
    std::unordered_map<const IMapObject*, std::uint64_t> rankOf;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        rankOf.emplace(_order[i], i);
    }
    _nextRank = _order.size();
    for (Ranked& r : _unplaced) {
        r.first = rankOf[r.second];
    }
    for (Ranked& r : _votesEverywhere) {
        // Both copies of the rank must stay equal, because ForgetVoter rebuilds the pair from the
        // voter's copy in order to erase it here.
        r.first = _voters[r.second].rank = rankOf[r.second];
    }
    // The grid keeps the numbers with the objects: the placed voters go in again.
    std::vector<Ranked> placed;
    for (auto& [object, voter] : _voters) {
        if (voter.place.placed) {
            placed.emplace_back(voter.rank, object);
        }
    }
    for (const Ranked& r : placed) {
        Voter& voter = _voters[r.second];
        Rect area;
        // The removal has to use the old rank, the one the object was put in with, so it comes
        // before the voter's rank is changed.
        _voteGrid.Remove(r, voter.place);
        voter.rank = rankOf[r.second];
        r.second->GetVoteReach(area);
        _voteGrid.Put({voter.rank, r.second}, area, voter.place);
    }
}

// Reads the reach of objects that have been settled but not yet asked. Those reaching nowhere get
// no voter entry, though they stay in the full order. The answer is kept; only Renumber asks
// again, for the voters in the grid.
void MapObjectContainer::PlaceNewVoters() const {
    for (const Ranked& r : _unplaced) {
        Rect area;
        switch (r.second->GetVoteReach(area)) {
            case VoteReach::Nowhere:
                break;
            case VoteReach::Area: {
                Voter& voter = _voters[r.second];
                voter.rank = r.first;
                _voteGrid.Put(r, area, voter.place);
                break;
            }
            case VoteReach::Everywhere:
                _voters[r.second].rank = r.first;
                _votesEverywhere.push_back(r);
                break;
        }
    }
    _unplaced.clear();
}

void MapObjectContainer::VotersNear(const Rect& area, std::vector<IMapObject*>& out) const {
    // Settling fills the list that PlaceNewVoters empties, so the two calls must stay in this
    // order.
    Settle();
    PlaceNewVoters();
    _near.assign(_votesEverywhere.begin(), _votesEverywhere.end());
    _voteGrid.ForEachNear(area, [this](const Ranked& r) { _near.push_back(r); });
    // Puts the two sources back into one order: ranks 0 and 4 from everywhere and 2 from the grid
    // come out as 0, 2, 4. Ranks are unique, so the pointers never decide.
    std::sort(_near.begin(), _near.end());
    out.clear();
    for (const Ranked& r : _near) {
        out.push_back(r.second);
    }
}

void MapObjectContainer::ForgetVoter(IMapObject* object) {
    auto found = _voters.find(object);
    // Without a voter entry the object is either still waiting for its reach to be read or reaches
    // nowhere; in the second case nothing is erased.
    if (found == _voters.end()) {
        std::erase_if(_unplaced, [object](const Ranked& r) { return r.second == object; });
        return;
    }
    const Ranked r{found->second.rank, object};
    if (found->second.place.placed) {
        _voteGrid.Remove(r, found->second.place);
    } else {
        std::erase(_votesEverywhere, r);
    }
    _voters.erase(found);
}

bool MapObjectContainer::Place::operator<(const Place& other) const {
    if (frame != other.frame) {
        return frame < other.frame;
    }
    // An empty vector would otherwise compare as the smallest. Here it goes last within its frame,
    // and two empty paths count as equal, which leaves them in registration order.
    if (scenePath.empty() || other.scenePath.empty()) {
        return !scenePath.empty() && other.scenePath.empty();
    }
    return scenePath < other.scenePath;
}

void MapObjectContainer::DestroyMapObjectHandler(IMapObject* object) {
    _destroyListObjects.push_back(object);
}

void MapObjectContainer::OnEndOfFrame() {
    if (_destroyListObjects.empty()) {
        return;
    }
    for (IMapObject* object : _destroyListObjects) {
        auto found = _mapObjects.find(object->GetId());
        // An object announced twice is already gone the second time and is skipped.
        if (found == _mapObjects.end()) {
            continue;
        }
        IMapObject* registered = found->second;
        _mapObjects.erase(found);
        // An object that registered and was removed without a read in between is still waiting.
        // Settling moves it into the order, so the search below finds it.
        Settle();
        const auto at = std::find(_order.begin(), _order.end(), registered);
        // The index is computed from the iterator, so this erase must come before the one that
        // invalidates it.
        _places.erase(_places.begin() + (at - _order.begin()));
        _order.erase(at);
        ForgetVoter(registered);
    }
    _destroyListObjects.clear();
}

}  // namespace tarn
