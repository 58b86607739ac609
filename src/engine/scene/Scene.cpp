/*
 * Runs the life of a scene's objects and components: creation, enabling, the calls of each frame
 * and delayed destruction. New components go through CreateComponents, which numbers them and puts
 * them in the lists that the frame phases walk; RefreshEnabled then compares the state a component
 * should have with the one it was last told. Destroy only marks and queues an object, and
 * ProcessDestroys later makes the ending calls and moves the tree to the graveyard, where it stays
 * allocated while lists may still point into it. Callbacks can change the scene in the middle of a
 * phase, so the phases walk copies and test each component again just before calling it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarn {

namespace {

// A first frame may show or make objects whose first frame then comes in the same phase;
// this many rounds in one frame means something keeps making objects for ever.
constexpr int kMaxFirstFrameRounds = 64;

// The names stand in the order of Scene::Callback, because Invoke passes the enum value as an
// index: Frame is 3 and gives "OnFrame". A new callback needs its name at the same place.
const char* CallbackName(int callback) {
    static const char* const names[] = {"OnCreate",     "OnEnable",  "OnFirstFrame", "OnFrame",
                                        "OnEndOfFrame", "OnDisable", "OnDestroy"};
    return names[callback];
}

// Looks at the object itself first, then at its ancestors. Null gives false, so a root's parent
// can be passed as it is.
bool DestroyPendingInHierarchy(const GameObject* o) {
    for (; o != nullptr; o = o->GetParent()) {
        if (o->IsDestroyPending()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// One counter serves all scenes of the run, starting at 0. It is atomic so that two kinds first
// used on different threads still get different places.
std::size_t Scene::NextSharedSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Scene::Scene(Engine* engine, const ComponentRegistry* registry)
    : _engine(engine), _registry(registry) {}

Scene::~Scene() {
    // Without callbacks: Engine::Shutdown (or DestroyAll) ends objects properly first.
    _components.clear();
    _frameTakers.clear();
    _endOfFrameTakers.clear();
    _unstarted.clear();
    _pendingDestroy.clear();
    // From here objects are really freed. The lists above hold raw pointers into these trees, so
    // they are emptied before the owners let go.
    _roots.clear();
    _graveyard.clear();
}

// With `live` false, ComponentAttached leaves the object's components uncreated until CreateLoaded
// marks the object live.
GameObject* Scene::NewObject(std::string name, GameObject* parent, bool live) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    object->_live = live;
    TreeChanged();
    GameObject* raw = object.get();
    if (parent != nullptr) {
        object->_parent = parent;
        parent->_children.push_back(std::move(object));
        // _childView repeats _children as raw pointers in the same order, so whatever changes one
        // must change the other.
        parent->_childView.push_back(raw);
    } else {
        AddRoot(std::move(object));
    }
    return raw;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, true);
}

GameObject* Scene::CreateObjectForLoad(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, false);
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->_parent = nullptr;
    object->_transform.InvalidateWorld();
    // The view takes its pointer before the move on the next line, which leaves `object` null.
    _rootView.push_back(object.get());
    _roots.push_back(std::move(object));
}

// Takes an object, with its children still below it, out of its parent's list or the roots and
// hands its ownership to the caller. The result is null when the list does not hold it. The raw
// view is rebuilt because the owning list has closed the gap.
std::unique_ptr<GameObject> Scene::Detach(GameObject* object) {
    TreeChanged();
    auto take = [object](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [object](const auto& p) { return p.get() == object; });
        std::unique_ptr<GameObject> out;
        if (it != list.end()) {
            out = std::move(*it);
            list.erase(it);
        }
        return out;
    };
    std::unique_ptr<GameObject> out;
    if (GameObject* parent = object->_parent) {
        out = take(parent->_children);
        parent->RebuildChildView();
    } else {
        out = take(_roots);
        RebuildRootView();
    }
    object->_parent = nullptr;
    object->_transform.InvalidateWorld();
    return out;
}

void Scene::RebuildRootView() {
    TreeChanged();
    _rootView.clear();
    for (auto& r : _roots) {
        _rootView.push_back(r.get());
    }
}

// Matches the first step of the path here and leaves the rest to GameObject::Find: "/A/B/C" looks
// for a top named "A" and asks it for "B/C". The first top with that name decides; a later one of
// the same name is not tried, even if the rest is found only there.
GameObject* FindAmong(const std::vector<GameObject*>& tops, std::string_view path) {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (GameObject* top : tops) {
        if (top->GetName() == first) {
            return top->Find(rest);
        }
    }
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    return FindAmong(_rootView, path);
}

// Null and repeated requests are ignored, so an object is queued once. From this moment
// TakesFrames refuses the object and all below it, while OnDisable and OnDestroy wait for
// ProcessDestroys.
void Scene::Destroy(GameObject* object) {
    if (object == nullptr || object->_destroyPending || object->_destroyed) {
        return;
    }
    object->_destroyPending = true;
    _pendingDestroy.push_back(object);
    TreeChanged();
}

void Scene::ComponentAttached(Component* component) {
    TreeChanged();
    if (component->_typeName.empty() && _registry != nullptr) {
        // typeid of the dereferenced pointer gives the component's actual class, not Component,
        // and that is what the registry is searched for.
        if (const ComponentType* type = _registry->Find(typeid(*component))) {
            component->_typeName = type->name;
        }
    }
    // On an object still being loaded the component waits for CreateLoaded; on a dying one it gets
    // no creation call at all.
    if (component->_gameObject->_live && !component->_gameObject->_dying) {
        std::vector<Component*> batch{component};
        CreateComponents(batch);
    }
}

void Scene::CreateLoaded(const std::vector<GameObject*>& roots) {
    // Storage kept from load to load: a level instantiates its templates one by one. A load
    // made by a creation callback finds it taken and uses its own.
    std::vector<Component*> batch = std::move(_loadStorage);
    batch.clear();
    // Parents before children, children in order, as GetSubtree walks.
    auto collect = [&batch](auto& self, GameObject* o) -> void {
        // Every object below the roots is live before the first callback runs, so a component that
        // a callback adds to any of them is created at once by ComponentAttached.
        o->_live = true;
        for (Component* c : o->_componentView) {
            if (!c->_created) {
                batch.push_back(c);
            }
        }
        for (GameObject* child : o->_childView) {
            self(self, child);
        }
    };
    for (GameObject* root : roots) {
        collect(collect, root);
    }
    CreateComponents(batch);
    batch.clear();
    _loadStorage = std::move(batch);
}

// Works in separate passes over the batch: list all, OnCreate for all, then enable all. For A and
// B the calls are A.OnCreate, B.OnCreate, A.OnEnable, B.OnEnable, so an OnEnable can count on the
// others in its batch having been created.
void Scene::CreateComponents(std::vector<Component*>& batch) {
    MaybeShuffle(batch);
    for (Component* c : batch) {
        // Numbers are given after the shuffle, so with the test switch on, "creation order" means
        // the shuffled order everywhere below.
        c->_order = _nextOrder++;
        // A component that has already ended still enters the lists; the flag makes the next
        // ProcessDestroys sweep it out.
        _listsHoldDestroyed = _listsHoldDestroyed || c->_destroyed;
        _components.push_back(c);
        if (c->_hasFirstFrame || c->_hasFrame || c->_hasEndOfFrame || _shuffle) {
            _unstarted.push_back(c);
            c->_inUnstartedList = true;
        } else {
            // Nothing of it runs from frame to frame (a picture, a box): it needs no first
            // frame to wait for. The test switch's shuffled first frames still draw their
            // order over every component.
            c->_started = true;
        }
        if (c->_hasFrame) {
            _frameTakers.push_back(c);
        }
        if (c->_hasEndOfFrame) {
            _endOfFrameTakers.push_back(c);
            c->_inEndOfFrameList = true;
        }
    }
    for (Component* c : batch) {
        if (!c->_created && !c->_destroyed) {
            // Set before the call, so that a load started from inside OnCreate passes over this
            // component instead of creating it twice.
            c->_created = true;
            Invoke(c, Callback::Create);
        }
    }
    for (Component* c : batch) {
        // Until this pass WantsEnabled says no. If A's OnCreate switches B on, B's OnEnable
        // therefore still waits until the whole batch has been created.
        c->_enableAllowed = true;
        RefreshEnabled(c);
    }
}

// The state a component should be in, whatever it was last told: its own switch and the activity
// of its object's whole chain must both be on. _dying turns the answer to no, which is how
// ProcessDestroys brings about OnDisable.
bool Scene::WantsEnabled(const Component* c) const {
    const GameObject* o = c->_gameObject;
    return c->_created && c->_enableAllowed && !c->_destroyed && c->_enabled && !o->_dying &&
           !o->_destroyed && o->IsActiveInHierarchy();
}

// Calls back only on a change between the wanted state and _enabledCalled, so calling it again
// without a change does no harm and OnEnable and OnDisable alternate.
void Scene::RefreshEnabled(Component* c) {
    TreeChanged();  // also for a switch that leaves the callbacks as they were
    bool want = WantsEnabled(c);
    if (want && !c->_enabledCalled) {
        // An object waiting for its destruction is not brought back to life.
        if (DestroyPendingInHierarchy(c->_gameObject)) {
            return;
        }
        // Set before the callback: a component that switches itself off inside OnEnable comes back
        // here, is seen as enabled and gets its OnDisable.
        c->_enabledCalled = true;
        if (!c->_started && !c->_inUnstartedList) {
            // Back among those waiting for their first frame, which keep creation order.
            c->_inUnstartedList = true;
            // Added to 5 and 9, a returning 7 stands last until RunFirstFrames sorts the list to
            // 5, 7, 9. An empty list needs no sorting.
            _unstartedNeedsOrder = _unstartedNeedsOrder || !_unstarted.empty();
            _unstarted.push_back(c);
        }
        Invoke(c, Callback::Enable);
    } else if (!want && c->_enabledCalled) {
        c->_enabledCalled = false;
        Invoke(c, Callback::Disable);
    }
}

void Scene::RefreshSubtree(GameObject* object) {
    TreeChanged();
    for (GameObject* o : object->GetSubtree()) {
        // Walks a copy, since a callback may add a component to this object and so move the view's
        // storage.
        std::vector<Component*> components = o->_componentView;
        for (Component* c : components) {
            RefreshEnabled(c);
        }
    }
}

bool Scene::TakesFrames(const Component* c) const {
    // While the screen is leaving, the _survives flag of the topmost object decides for its whole
    // tree, the same flag UnloadScreen goes by.
    if (_leaving) {
        const GameObject* root = c->_gameObject;
        while (root->_parent != nullptr) {
            root = root->_parent;
        }
        if (!root->_survives) {
            return false;
        }
    }
    return c->_enabledCalled && !c->_destroyed && !DestroyPendingInHierarchy(c->_gameObject);
}

// An exception ends only the callback that threw it: it is logged and the phase goes on with the
// next component. Callers set their flags beforehand, so a callback that failed counts as made and
// is not repeated.
void Scene::Invoke(Component* c, Callback callback) {
    struct Depth {
        int& depth;
        // A count rather than a flag, because callbacks nest: when an OnCreate called from within
        // OnFrame returns, the depth goes from 2 to 1 and IsInCallback() stays true.
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(_callDepth);
    try {
        switch (callback) {
            case Callback::Create:
                c->OnCreate();
                break;
            case Callback::Enable:
                c->OnEnable();
                break;
            case Callback::FirstFrame:
                c->OnFirstFrame();
                break;
            case Callback::Frame:
                c->OnFrame();
                break;
            case Callback::EndOfFrame:
                c->OnEndOfFrame();
                break;
            case Callback::Disable:
                c->OnDisable();
                break;
            case Callback::Destroy:
                c->OnDestroy();
                break;
        }
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c->GetTypeName() + "." +
                   CallbackName(static_cast<int>(callback)) + " on " + c->_gameObject->GetPath() +
                   ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + c->GetTypeName() + "." +
                   CallbackName(static_cast<int>(callback)) + " on " + c->_gameObject->GetPath() +
                   ": unknown error");
    }
}

void Scene::MaybeShuffle(std::vector<Component*>& list) {
    if (_shuffle && list.size() > 1) {
        std::shuffle(list.begin(), list.end(), _shuffleRng);
    }
}

void Scene::SetShuffle(bool enabled, std::uint64_t seed, bool everyFrame) {
    _shuffle = enabled;
    _shuffleFrames = everyFrame;
    // Seeding starts the random sequence anew, so the same seed followed by the same lists gives
    // the same orders.
    _shuffleRng.seed(seed);
}

std::vector<Component*> Scene::WalkOf(const std::vector<Component*>& list) {
    // The storage is moved out while in use, so a walk begun inside another finds none and
    // allocates its own.
    std::vector<Component*> walk = std::move(_walkStorage);
    walk.assign(list.begin(), list.end());
    return walk;
}

void Scene::GiveBack(std::vector<Component*> walk) {
    walk.clear();
    _walkStorage = std::move(walk);
}

// Works in rounds: objects made or shown by one round's callbacks get their first frame in the
// next round of the same frame. It ends when a round finds nobody ready, or at the limit, when the
// rest stay listed for the next frame.
void Scene::RunFirstFrames() {
    // Those not enabled leave the list until they are: a level's switched-off objects are not
    // looked at every frame.
    auto compact = [this] {
        std::erase_if(_unstarted, [](Component* c) {
            const bool leaves = c->_started || !c->_enabledCalled;
            // Clearing the flag is what lets RefreshEnabled list the component again when it is
            // next enabled.
            c->_inUnstartedList = !leaves;
            return leaves;
        });
    };
    for (int round = 0; round < kMaxFirstFrameRounds; ++round) {
        if (_unstartedNeedsOrder) {
            _unstartedNeedsOrder = false;
            std::stable_sort(
                _unstarted.begin(), _unstarted.end(),
                [](const Component* a, const Component* b) { return a->_order < b->_order; });
        }
        std::vector<Component*> batch;
        for (Component* c : _unstarted) {
            if (!c->_started && TakesFrames(c)) {
                batch.push_back(c);
            }
        }
        if (batch.empty()) {
            compact();
            return;
        }
        MaybeShuffle(batch);
        for (Component* c : batch) {
            // Asked again because an earlier callback of this batch may have disabled or destroyed
            // this one.
            if (!c->_started && TakesFrames(c)) {
                c->_started = true;
                Invoke(c, Callback::FirstFrame);
            }
        }
    }
    compact();
    Log::Error("First frames keep making new objects; the rest start next frame");
}

void Scene::RunFrames() {
    // The shuffled order is drawn over every component, as the test switch always drew it;
    // otherwise only the components with an every-frame callback are walked.
    const bool shuffled = _shuffle && _shuffleFrames;
    std::vector<Component*> walk = WalkOf(shuffled ? _components : _frameTakers);
    if (_shuffleFrames) {
        MaybeShuffle(walk);
    }
    for (Component* c : walk) {
        // _hasFrame matters for the shuffled walk, which covers all components. Those created
        // during the walk are not in the copy and begin with the next frame.
        if (c->_hasFrame && c->_started && TakesFrames(c)) {
            Invoke(c, Callback::Frame);
        }
    }
    GiveBack(std::move(walk));
}

// Only notes the change, as it may come in the middle of a walk; SettleEndOfFrameList applies it
// before the next one. A component that rests and wakes in between never left the list, so it is
// not put in _waking.
void Scene::SetEndOfFrameResting(Component* c, bool resting) {
    if (c->_endOfFrameResting == resting) {
        return;
    }
    c->_endOfFrameResting = resting;
    if (resting) {
        _endOfFrameHasResting = true;
    } else if (!c->_inEndOfFrameList) {
        _waking.push_back(c);
    }
}

void Scene::SettleEndOfFrameList() {
    if (_endOfFrameHasResting) {
        _endOfFrameHasResting = false;
        std::erase_if(_endOfFrameTakers, [](Component* c) {
            if (c->_endOfFrameResting) {
                c->_inEndOfFrameList = false;
            }
            return !c->_inEndOfFrameList;
        });
    }
    if (_waking.empty()) {
        return;
    }
    // Back in creation order, which the list keeps.
    const std::size_t kept = _endOfFrameTakers.size();
    for (Component* c : _waking) {
        // A component may be in _waking twice, or rest again by now. The flag set below lets it in
        // just once.
        if (!c->_endOfFrameResting && !c->_inEndOfFrameList && !c->_destroyed) {
            c->_inEndOfFrameList = true;
            _endOfFrameTakers.push_back(c);
        }
    }
    _waking.clear();
    auto byOrder = [](const Component* a, const Component* b) { return a->_order < b->_order; };
    // Only the returned part is out of order. With 2, 5, 9 kept and 7, 3 back, the tail is sorted
    // to 3, 7 and the merge gives 2, 3, 5, 7, 9.
    std::sort(_endOfFrameTakers.begin() + std::ptrdiff_t(kept), _endOfFrameTakers.end(), byOrder);
    std::inplace_merge(_endOfFrameTakers.begin(), _endOfFrameTakers.begin() + std::ptrdiff_t(kept),
                       _endOfFrameTakers.end(), byOrder);
}

void Scene::RunEndOfFrame() {
    SettleEndOfFrameList();
    std::vector<Component*> walk = WalkOf(_endOfFrameTakers);
    if (_shuffleFrames) {
        MaybeShuffle(walk);
    }
    for (Component* c : walk) {
        // Resting is tested here too, since a callback earlier in this walk may have put the
        // component to rest.
        if (c->_started && !c->_endOfFrameResting && TakesFrames(c)) {
            Invoke(c, Callback::EndOfFrame);
        }
    }
    GiveBack(std::move(walk));
    for (const std::function<void()>& work : _endOfFrameWork) {
        work();
    }
}

// Repeats until no requests are left, because OnDisable and OnDestroy may ask for more. In each
// round all the OnDisable calls come before the first OnDestroy, so components ending together can
// still reach each other while they are being disabled.
void Scene::ProcessDestroys() {
    while (!_pendingDestroy.empty()) {
        std::vector<GameObject*> requested = std::move(_pendingDestroy);
        _pendingDestroy.clear();

        // Children whose ancestor goes too are taken along with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : requested) {
            // If a parent and its child were both requested, only the parent becomes a top; the
            // child comes in through its subtree and is not ended twice.
            if (o->_destroyed || DestroyPendingInHierarchy(o->_parent)) {
                continue;
            }
            tops.push_back(o);
        }
        std::vector<GameObject*> all;
        for (GameObject* top : tops) {
            for (GameObject* o : top->GetSubtree()) {
                // Marked on the whole set before any callback, so nothing in it can be enabled
                // again and components added to it from now on are not created.
                o->_dying = true;
                all.push_back(o);
            }
        }
        for (GameObject* o : all) {
            std::vector<Component*> components = o->_componentView;
            for (Component* c : components) {
                RefreshEnabled(c);
            }
        }
        for (GameObject* o : all) {
            std::vector<Component*> components = o->_componentView;
            for (Component* c : components) {
                if (c->_destroyed) {
                    continue;
                }
                c->_destroyed = true;
                // A component that never had OnCreate gets no OnDestroy either.
                if (c->_created) {
                    Invoke(c, Callback::Destroy);
                }
            }
        }
        _listsHoldDestroyed = _listsHoldDestroyed || !all.empty();
        for (GameObject* o : all) {
            o->_destroyed = true;
            o->_destroyPending = true;
            TreeChanged();
            // Reads the view afresh to reach components added by the callbacks above, which the
            // copies did not hold.
            for (Component* c : o->_componentView) {
                c->_destroyed = true;
                c->_enabledCalled = false;
            }
        }
        for (GameObject* top : tops) {
            if (std::unique_ptr<GameObject> owned = Detach(top)) {
                // Kept, not freed: the scene's lists, and perhaps a walk in progress, still hold
                // pointers to its components.
                _graveyard.push_back(std::move(owned));
            }
        }
    }
    // One sweep serves all the rounds, and a frame in which nothing ended skips it.
    if (!_listsHoldDestroyed) {
        return;
    }
    _listsHoldDestroyed = false;
    auto gone = [](const Component* c) { return c->_destroyed; };
    std::erase_if(_components, gone);
    std::erase_if(_frameTakers, gone);
    std::erase_if(_endOfFrameTakers, gone);
    std::erase_if(_waking, gone);
    std::erase_if(_unstarted, gone);
}

void Scene::UnloadScreen() {
    std::vector<GameObject*> roots = _rootView;
    for (GameObject* root : roots) {
        if (!root->_survives) {
            Destroy(root);
        }
    }
    ProcessDestroys();
    // ProcessDestroys leaves the graveyard filled, so this also frees what was destroyed in
    // earlier frames of the screen.
    _graveyard.clear();
}

// Unlike the destructor, this gives every component its ending callbacks before the memory goes.
void Scene::DestroyAll() {
    std::vector<GameObject*> roots = _rootView;
    for (GameObject* root : roots) {
        Destroy(root);
    }
    ProcessDestroys();
    _graveyard.clear();
}

}  // namespace tarn
