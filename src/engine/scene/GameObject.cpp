/*
 * Keeps the object tree: each object owns its children and components through unique_ptr lists and
 * mirrors them in plain-pointer views that the lookups read. Both have to change together and keep
 * the same order, either by appending to each or by rebuilding the view. Top-level objects have no
 * parent and sit in the scene's root list instead, so sibling and parent changes branch on
 * _parent. Changes to activity, parent or components are passed on to the scene.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace tarn {

// The transform receives this object before the members declared after it, such as _parent and the
// lists, are initialised, so its constructor must not read them.
GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    _scene->RefreshSubtree(this);
}

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_activeSelf) {
            return false;
        }
    }
    return true;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < _childView.size() ? _childView[index] : nullptr;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : _childView) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

// Empty steps and "." are skipped and ".." climbs, so "../B/" gives the parent's first child named
// B. Climbing above a top-level object or missing a name ends the walk with nullptr.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty() || step == ".") {
            continue;
        }
        if (step == "..") {
            current = current->_parent;
            continue;
        }
        current = current->FindChild(step);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::GetPath() const {
    std::string path = _name;
    for (const GameObject* o = _parent; o != nullptr; o = o->_parent) {
        path = o->_name + "/" + path;
    }
    return path;
}

std::vector<GameObject*> GameObject::GetSubtree() {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        out.push_back(o);
        // Children are pushed last to first so that the first is popped next: A with children B
        // and C gives A, B, everything below B, then C.
        for (auto it = o->_childView.rbegin(); it != o->_childView.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    return out;
}

std::size_t GameObject::GetSiblingIndex() const {
    const std::vector<GameObject*>& siblings =
        _parent != nullptr ? _parent->_childView : _scene->GetRootObjects();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // An object missing from the list yields the list's size.
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [this](const auto& p) { return p.get() == this; });
        if (it == list.end()) {
            return;
        }
        // Ownership is taken out first, as erasing a filled slot would delete this object.
        std::unique_ptr<GameObject> self = std::move(*it);
        list.erase(it);
        // Clamped after the removal, so the index is the final place: in [A, B, C], moving A to 2
        // or to 9 gives [B, C, A].
        index = std::min(index, list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    };
    if (_parent != nullptr) {
        move(_parent->_children);
        _parent->RebuildChildView();
    } else {
        move(_scene->_roots);
        _scene->RebuildRootView();
    }
}

bool GameObject::IsAncestorOf(const GameObject* other) const {
    for (const GameObject* o = other; o != nullptr; o = o->_parent) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

bool GameObject::Reparent(GameObject* parent) {
    if (parent == _parent) {
        return true;
    }
    // IsAncestorOf counts the object itself, so this also refuses making it its own parent.
    if (parent != nullptr && IsAncestorOf(parent)) {
        Log::Error("Cannot put " + GetPath() + " under its own descendant " + parent->GetPath());
        return false;
    }
    std::unique_ptr<GameObject> self = _scene->Detach(this);
    if (!self) {
        return false;
    }
    if (parent != nullptr) {
        self->_parent = parent;
        // The view takes the pointer before the move below empties self.
        parent->_childView.push_back(self.get());
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AddRoot(std::move(self));
    }
    _transform.InvalidateWorld();
    _scene->RefreshSubtree(this);
    return true;
}

void GameObject::RebuildChildView() {
    _scene->TreeChanged();
    _childView.clear();
    for (auto& c : _children) {
        _childView.push_back(c.get());
    }
}

void GameObject::RebuildComponentView() {
    _componentView.clear();
    for (auto& c : _components) {
        _componentView.push_back(c.get());
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set before the scene hears of the component. The pointer passed in must not be
    // null.
    c->_gameObject = this;
    _components.push_back(std::move(component));
    _componentView.push_back(c);
    _scene->ComponentAttached(c);
    return c;
}

void GameObject::Destroy() {
    _scene->Destroy(this);
}

void GameObject::MarkSurviveScreenChange() {
    if (_parent != nullptr) {
        _transform.SetParent(nullptr, true);
    }
    _survives = true;
}

}  // namespace tarn
