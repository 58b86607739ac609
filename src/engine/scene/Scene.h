#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/services/Time.h"

namespace tarn {

class ComponentRegistry;
class Engine;

// The live objects of the running screen and of the objects that survived earlier screens,
// and the order in which their components are called. See docs/ENGINE.md for the frame
// order and the lifecycle guarantees.
class Scene {
  public:
    // `registry` names the components added in code (for messages); either may be null.
    explicit Scene(Engine* engine = nullptr, const ComponentRegistry* registry = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine* GetEngine() const { return _engine; }

    // The engine's frame clock, the keys and pointers of its frame and the size of its window,
    // kept with its scene so that every component of the engine reads the same ones and
    // another engine's frames leave them alone.
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Input& GetInput() { return _input; }
    const Input& GetInput() const { return _input; }
    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }

    // What one kind of component keeps for the whole scene rather than for itself (the enabled
    // cameras, the sprites' drawing order, the text field being edited): made empty on first
    // use, kept as long as the scene, so two engines never share it.
    template <class T>
    T& Shared() {
        const std::size_t index = SharedSlot<T>();
        if (index >= _shared.size()) {
            _shared.resize(index + 1);
        }
        if (!_shared[index]) {
            // Made before it is put in its place: making it may ask for other shared state,
            // which may move the places.
            std::shared_ptr<void> made = std::make_shared<T>();
            _shared[index] = std::move(made);
        }
        return *static_cast<T*>(_shared[index].get());
    }

    // A new empty object, live at once (components added to it are created at once), at the
    // end of `parent`'s children or at the top of the screen.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // The top-level objects in order (survivors included).
    const std::vector<GameObject*>& GetRootObjects() const { return _rootView; }
    // An object by path from the top of the screen: "Canvas/Panel/Button".
    GameObject* Find(std::string_view path) const;

    // Requests destruction at the end of the frame.
    void Destroy(GameObject* object);

    // --- loading (used by the engine's file builder) ---
    // A new object that takes no callbacks until CreateLoaded() is called on its tree.
    GameObject* CreateObjectForLoad(std::string name, GameObject* parent);
    // Creation step of a loaded screen or template: OnCreate of every component below
    // `roots`, then OnEnable of those enabled and active.
    void CreateLoaded(const std::vector<GameObject*>& roots);

    // --- phases (called by the engine's frame loop) ---
    void RunFirstFrames();
    void RunFrames();
    void RunEndOfFrame();
    void ProcessDestroys();
    // Ends every object that does not survive screen changes (OnDisable, OnDestroy), then
    // frees what was destroyed.
    void UnloadScreen();
    // The screen is leaving at the end of this frame (its message buses are already empty):
    // until it is unloaded its objects get no more first-frame, every-frame or end-of-frame
    // callbacks, so nothing of it asks a bus that no longer answers. Survivors go on.
    void SetLeaving(bool leaving) { _leaving = leaving; }
    bool IsLeaving() const { return _leaving; }
    // Ends every object, survivors included.
    void DestroyAll();

    // Test switch: shuffles the order of creation, first-frame, every-frame and end-of-frame
    // callbacks within each phase, from this seed, afresh every frame.
    // With everyFrame false only start-up is shuffled (creation and first frames) and every
    // frame keeps that order.
    void SetShuffle(bool enabled, std::uint64_t seed = 0, bool everyFrame = true);

    // Work done once a frame for many components together, after every end-of-frame
    // callback of the frame (the clock that animators showing the same sequence share).
    void AddEndOfFrameWork(std::function<void()> work) {
        _endOfFrameWork.push_back(std::move(work));
    }

    // Whether a component callback is running right now.
    bool IsInCallback() const { return _callDepth > 0; }

    // How many components are alive (diagnostics).
    std::size_t ComponentCount() const { return _components.size(); }

    // Grows whenever the tree may show something else: an object made, moved, reordered,
    // switched on or off, or marked for destruction, a component added or switched on or
    // off. Pictures of the tree kept between frames (the UI's drawing list) are rebuilt when
    // it has moved on.
    std::uint64_t TreeVersion() const { return _treeVersion; }

  private:
    friend class GameObject;
    friend class Component;

    // Each kind of shared state has a place of its own among a scene's, the same in every
    // scene, numbered on its first use in the run: finding it is an index, not a search.
    static std::size_t NextSharedSlot();
    template <class T>
    static std::size_t SharedSlot() {
        static const std::size_t slot = NextSharedSlot();
        return slot;
    }

    enum class Callback { Create, Enable, FirstFrame, Frame, EndOfFrame, Disable, Destroy };

    GameObject* NewObject(std::string name, GameObject* parent, bool live);
    void TreeChanged() { ++_treeVersion; }
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void RebuildRootView();
    void ComponentAttached(Component* component);
    void RefreshEnabled(Component* component);
    void RefreshSubtree(GameObject* object);
    bool WantsEnabled(const Component* component) const;
    bool TakesFrames(const Component* component) const;
    void SetEndOfFrameResting(Component* component, bool resting);
    // Brings the end-of-frame list up to date with the components that rested or came back.
    void SettleEndOfFrameList();
    void Invoke(Component* component, Callback callback);
    void CreateComponents(std::vector<Component*>& batch);
    void MaybeShuffle(std::vector<Component*>& list);
    // A copy of `list` to walk while callbacks may change the lists, in storage kept from
    // walk to walk; GiveBack returns the storage.
    std::vector<Component*> WalkOf(const std::vector<Component*>& list);
    void GiveBack(std::vector<Component*> walk);

    Engine* _engine;
    const ComponentRegistry* _registry;
    Time _time;
    Input _input;
    Screen _screen;
    // Before the objects, so that it outlives them: their last callbacks still reach it.
    std::vector<std::shared_ptr<void>> _shared;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<GameObject*> _rootView;
    std::vector<Component*> _components;  // alive, in creation order
    // Parts of _components, in the same order: those whose type has an every-frame or an
    // end-of-frame callback, and those that have not had their first frame yet.
    std::vector<Component*> _frameTakers;
    std::vector<Component*> _endOfFrameTakers;
    std::vector<Component*> _unstarted;
    bool _unstartedNeedsOrder = false;  // some came back out of creation order
    std::vector<Component*> _walkStorage;
    std::vector<Component*> _loadStorage;
    std::vector<Component*> _waking;  // back from resting, not yet in _endOfFrameTakers
    bool _endOfFrameHasResting = false;
    std::vector<std::function<void()>> _endOfFrameWork;
    bool _listsHoldDestroyed = false;  // some component in the lists above has ended
    std::vector<GameObject*> _pendingDestroy;
    std::vector<std::unique_ptr<GameObject>> _graveyard;
    std::uint64_t _nextOrder = 1;
    bool _shuffle = false;
    bool _shuffleFrames = true;
    bool _leaving = false;
    int _callDepth = 0;
    std::mt19937_64 _shuffleRng;
    std::uint64_t _treeVersion = 0;
};

// The object at `path` ("Top/Child/..."; leading slashes ignored) among `tops` and their
// children; nullptr when there is none.
GameObject* FindAmong(const std::vector<GameObject*>& tops, std::string_view path);

}  // namespace tarn
