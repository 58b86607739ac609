#pragma once

#include <string>
#include <vector>

namespace tarn {

class GameObject;
class Transform;
class Scene;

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

  private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentRegistry;

    GameObject* _gameObject = nullptr;
    mutable std::string _typeName;
    bool _enabled = true;
    bool _created = false;          // OnCreate has run
    bool _enableAllowed = false;    // its load has reached the enabling step
    bool _enabledCalled = false;    // between OnEnable and OnDisable
    bool _started = false;          // OnFirstFrame has run
    bool _destroyed = false;        // OnDestroy has run (or the object went without creation)
    unsigned long long _order = 0;  // creation order, the fixed order of the phases
};

}  // namespace tarn

#include "engine/scene/GameObject.h"
