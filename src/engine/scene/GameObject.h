#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace tarn {

class Scene;

// A scene object: a name, an active flag, a transform, an ordered list of components and
// ordered children. Objects are made and owned by their Scene (Scene::CreateObject, templates,
// screen files); game code holds plain pointers to them.
//
// Destroy() takes effect at the end of the frame and takes the children along. A destroyed
// object's memory stays valid until the next screen switch (IsDestroyed() tells), so a pointer
// kept in a registry never dangles within its screen.
class GameObject {
  public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    // Show and hide. Hiding an object hides its whole subtree: components that were enabled
    // get OnDisable at once, and OnEnable again when shown.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;

    // Hierarchy.
    GameObject* GetParent() const { return _parent; }
    const std::vector<GameObject*>& GetChildren() const { return _childView; }
    std::size_t GetChildCount() const { return _children.size(); }
    GameObject* GetChild(std::size_t index) const;
    // The first direct child with exactly this name, in child order.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by path "A/B/C" (each step a direct child by name); "" or "." is this object.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/Grandchild", names from the top of the screen; used in log lines.
    std::string GetPath() const;
    // Every object of the subtree, this one first, depth first, parents before children.
    std::vector<GameObject*> GetSubtree();
    // Place among the parent's children (or among the top-level objects).
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Whether `other` is this object or lies below it.
    bool IsAncestorOf(const GameObject* other) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    // Takes an already made component (from the registry's factory; MakeComponent tells the
    // scene which callbacks its type has, else all of them are called).
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<Component*>& GetAllComponents() const { return _componentView; }
    // Room for `count` components in all, for a builder that knows how many are coming.
    void ReserveComponents(std::size_t count) {
        _components.reserve(count);
        _componentView.reserve(count);
    }

    template <class T>
    T* GetComponent() const {
        for (Component* c : _componentView) {
            if (auto* t = dynamic_cast<T*>(c)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (Component* c : _componentView) {
            if (auto* t = dynamic_cast<T*>(c)) {
                out.push_back(t);
            }
        }
        return out;
    }
    // This object first, then the subtree depth first; inactive objects only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        for (GameObject* o : GetSubtree()) {
            if (!includeInactive && !o->IsActiveInHierarchy()) {
                continue;
            }
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        for (GameObject* o : GetSubtree()) {
            if (!includeInactive && !o->IsActiveInHierarchy()) {
                continue;
            }
            for (T* t : o->GetComponents<T>()) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Walks up from this object (itself first).
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->_parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    // Destruction at the end of the frame (see Scene). Safe to call twice.
    void Destroy();
    static void Destroy(GameObject* object) {
        if (object != nullptr) {
            object->Destroy();
        }
    }
    bool IsDestroyPending() const { return _destroyPending; }
    bool IsDestroyed() const { return _destroyed; }

    // Keeps this object (and its subtree) alive across screen switches. An object below the
    // top of the screen is first moved to the top, keeping its world placement.
    void MarkSurviveScreenChange();

  private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name);

    void RebuildChildView();
    void RebuildComponentView();
    // Moves this object under `parent` (nullptr: top level) keeping its local placement;
    // false when that would put it under itself.
    bool Reparent(GameObject* parent);

    Scene* _scene;
    std::string _name;
    Transform _transform;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _destroyed = false;
    bool _survives = false;
    bool _live = false;   // its components take callbacks
    bool _dying = false;  // its end-of-life callbacks are running
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<GameObject*> _childView;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _componentView;
};

}  // namespace tarn

namespace tarn {

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace tarn
