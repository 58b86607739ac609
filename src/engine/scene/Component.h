#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarn {

class GameObject;
class Transform;
class Scene;
class Input;
class Screen;
class Time;

// A behaviour attached to a scene object. The engine calls, in this order over a component's
// life:
//   OnCreate      once, when its screen is loaded or its template instantiated (or when it is
//                 added to a live object); every component of one load is created before any
//                 of them is enabled, and before any first frame
//   OnEnable      when it becomes enabled with its object active in the hierarchy
//   OnFirstFrame  once, before its first OnFrame, at the start of a frame
//   OnFrame       every frame while enabled and active
//   OnEndOfFrame  every frame after all OnFrame calls, while enabled and active
//   OnDisable     when it stops being enabled and active (hidden, disabled, destroyed)
//   OnDestroy     once, when its object is destroyed or its screen ends
// An exception escaping a callback is written to the log and ends that callback only.
// See docs/ENGINE.md for the exact frame order.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform& GetTransform() const;
    Scene* GetScene() const;
    // The frame clock, the frame's keys and pointers and the window size of the component's
    // engine (through its scene).
    const Time& GetTime() const;
    const Input& GetInput() const;
    const Screen& GetScreen() const;

    // The component's own switch, apart from its object's active flag.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, object active in the hierarchy, and through its creation.
    bool IsActiveAndEnabled() const;

    // The registered type name ("BoxCollider2D"), or the C++ name for unregistered types.
    const std::string& GetTypeName() const;

    // Lookups on the same object and around it; see GameObject for the meaning.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

  protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A component with nothing to do at the end of frames for a while leaves the scene's
    // end-of-frame walk (it is not visited at all) until it asks to come back.
    void SetEndOfFrameResting(bool resting);
    bool IsEndOfFrameResting() const { return _endOfFrameResting; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentRegistry;
    template <class T>
    friend struct ComponentCallbacks;

    GameObject* _gameObject = nullptr;
    mutable std::string _typeName;
    bool _enabled = true;
    bool _created = false;            // OnCreate has run
    bool _enableAllowed = false;      // its load has reached the enabling step
    bool _enabledCalled = false;      // between OnEnable and OnDisable
    bool _started = false;            // OnFirstFrame has run
    bool _destroyed = false;          // OnDestroy has run (or the object went without creation)
    bool _hasFirstFrame = true;       // its type has an OnFirstFrame of its own
    bool _hasFrame = true;            // its type has an OnFrame of its own
    bool _hasEndOfFrame = true;       // its type has an OnEndOfFrame of its own
    bool _endOfFrameResting = false;  // left out of the end-of-frame walk for now
    bool _inEndOfFrameList = false;   // in the scene's list of end-of-frame takers
    bool _inUnstartedList = false;    // in the scene's list of those awaiting a first frame
    unsigned long long _order = 0;    // creation order, the fixed order of the phases
};

// Which frame callbacks a component type has of its own. `&T::OnFrame` names
// Component's empty callback exactly when no class from T up to Component overrides it (an
// override is out of this friend's reach, and then counts as one). The scene passes over the
// components whose callbacks would do nothing, without touching them, every frame.
template <class T>
struct ComponentCallbacks {
    static constexpr bool kFirstFrame = !requires {
        requires std::is_same_v<decltype(&T::OnFirstFrame), void (Component::*)()>;
    };
    static constexpr bool kFrame = !requires {
        requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
    };
    static constexpr bool kEndOfFrame = !requires {
        requires std::is_same_v<decltype(&T::OnEndOfFrame), void (Component::*)()>;
    };
    static void Mark(Component& c) {
        c._hasFirstFrame = kFirstFrame;
        c._hasFrame = kFrame;
        c._hasEndOfFrame = kEndOfFrame;
    }
};

// A new component of type T, marked with the callbacks its type has.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    ComponentCallbacks<T>::Mark(*c);
    return c;
}

}  // namespace tarn

#include "engine/scene/GameObject.h"
