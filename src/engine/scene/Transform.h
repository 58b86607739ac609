#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Matrix3.h"
#include "engine/base/Vector3.h"

namespace tarn {

class GameObject;

// Told when an object's world placement may have changed: its own placement, an ancestor's or
// its parent. A watcher that keeps something derived from the placement (a picture's place in
// the renderer's index) is told once per change of a placement it has read since: after a
// call it hears nothing more until it reads the placement again.
class TransformWatcher {
  public:
    virtual void OnWorldPlacementChanged() = 0;

  protected:
    TransformWatcher() = default;
    ~TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

  private:
    friend class Transform;
    TransformWatcher* _nextWatcher = nullptr;
};

// The placement of a scene object: local position, local rotation (Euler degrees, applied
// about z, then x, then y; see Matrix3) and local scale, relative to the parent's frame. Every
// object has exactly one, owned by the object; the parent and the children are the object's
// own hierarchy seen through their transforms.
//
// World placement composes down the hierarchy: a point p of this object's frame lands at
//   parent.TransformPoint(localPosition + R(localRotation) * (localScale * p)).
//
// The rotation matrix of the local angles and the world position, rotation and scale are kept
// once worked out, and worked out again only after this object's or an ancestor's placement
// or parent changed: a level asks for the placement of a thousand still tiles every frame.
// The kept values are the very numbers the composition above gives.
class Transform {
  public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* GetGameObject() const { return _gameObject; }

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        InvalidateWorld();
    }
    Vector3 GetLocalRotation() const { return _localRotation; }  // Euler degrees
    void SetLocalRotation(Vector3 eulerDegrees) {
        _localRotation = eulerDegrees;
        _localMatrixValid = false;
        InvalidateWorld();
    }
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        InvalidateWorld();
    }

    Vector3 GetPosition() const {  // world
        UpdateWorld();
        return _worldPosition;
    }
    void SetPosition(Vector3 world);
    // World rotation as Euler degrees in [0, 360), from the rotations of this object and its
    // ancestors (scales do not turn it).
    Vector3 GetRotation() const;
    void SetRotation(Vector3 worldEulerDegrees);
    Matrix3 GetRotationMatrix() const;  // world
    // The product of the local scales up the hierarchy (exact when nothing turns in between).
    Vector3 GetLossyScale() const;

    // A number that changes whenever the world placement may have changed since it was last
    // read, for callers that keep something worked out from it (a picture's world box).
    std::uint64_t WorldStamp() const {
        UpdateWorld();
        return _worldStamp;
    }

    // Watchers are told of changes until they are removed; a watcher is added once.
    void AddWatcher(TransformWatcher* watcher);
    void RemoveWatcher(TransformWatcher* watcher);

    // Turns `degrees` more about this object's own axes (a relative turn, z then x then y).
    void Rotate(Vector3 degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;  // a zero scale axis maps to 0
    Vector3 TransformDirection(Vector3 local) const;     // rotation only
    Vector3 Forward() const;                             // world +z of this object
    Vector3 Right() const;                               // world +x
    Vector3 Up() const;                                  // world +y

    // Hierarchy, through the owning objects.
    Transform* GetParent() const;
    // Moves this object under `parent` (nullptr: to the top of the screen), at the end of the
    // parent's children. With worldPositionStays the world position, rotation and scale are
    // kept where possible; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t GetChildCount() const;
    Transform* GetChild(std::size_t index) const;
    // A descendant by path: "A" is a direct child, "A/B/C" goes down by names; first match in
    // child order at each step; nullptr when nothing matches.
    Transform* Find(std::string_view path) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

  private:
    friend class GameObject;
    friend class Scene;

    // R(localRotation).
    const Matrix3& LocalMatrix() const {
        if (!_localMatrixValid) {
            _localMatrix = Matrix3::FromEuler(_localRotation);
            _localMatrixValid = true;
        }
        return _localMatrix;
    }
    // Brings the kept world values up to date (the ancestors' first).
    void UpdateWorld() const {
        if (!_worldValid) {
            RecomputeWorld();
        }
    }
    void RecomputeWorld() const;
    // The kept world values of this object and of its whole subtree are stale: its placement
    // or its parent changed. An object whose values are stale has a stale subtree already
    // (its values are worked out only after its parent's), so the walk stops there.
    void InvalidateWorld();

    GameObject* _gameObject;
    Vector3 _localPosition{0, 0, 0};
    Vector3 _localRotation{0, 0, 0};
    Vector3 _localScale{1, 1, 1};

    mutable Matrix3 _localMatrix;
    mutable Matrix3 _worldRotation;
    mutable Vector3 _worldPosition;
    mutable Vector3 _lossyScale{1, 1, 1};
    mutable std::uint64_t _worldStamp = 0;
    TransformWatcher* _watchers = nullptr;
    mutable bool _localMatrixValid = false;
    mutable bool _worldValid = false;
};

}  // namespace tarn
