/*
 * Keeps an object's placement relative to its parent and works out its placement in the world when
 * asked. The local values are the source: InvalidateWorld marks the cached world values of a
 * transform and its descendants stale, and RecomputeWorld fills them again from the parent's.
 * Setters that take world values turn them into local ones through the parent and store those.
 * Moves within the tree are left to the GameObject, with SetParent correcting the local values
 * afterwards if the world placement is to stay.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"

namespace tarn {

namespace {

// A zero divisor gives 0 instead of infinity or NaN, so an axis flattened by a zero scale comes
// back as 0: (4, 3, 5) divided by (2, 0, 1) is (2, 0, 5).
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

Vector3 Multiply(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 Divide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

// One counter for all transforms, starting at 1, so each recomputed placement has a stamp of its
// own.
std::uint64_t NextWorldStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}

}  // namespace

Transform* Transform::GetParent() const {
    GameObject* parent = _gameObject->GetParent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::InvalidateWorld() {
    // Stopping here relies on a stale transform having only stale descendants, which
    // RecomputeWorld keeps true by updating the parent first. Watchers therefore hear once when
    // the placement goes stale, and not again until it has been recomputed.
    if (!_worldValid) {
        return;
    }
    _worldValid = false;
    for (TransformWatcher* w = _watchers; w != nullptr; w = w->_nextWatcher) {
        w->OnWorldPlacementChanged();
    }
    for (GameObject* child : _gameObject->_childView) {
        child->_transform.InvalidateWorld();
    }
}

// The link is stored in the watcher itself, so a watcher can be in one list at a time and must be
// removed before it is freed.
void Transform::AddWatcher(TransformWatcher* watcher) {
    watcher->_nextWatcher = _watchers;
    _watchers = watcher;
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    // Walks the links rather than the watchers, so the first entry is unhooked like any other. An
    // unknown watcher changes nothing.
    for (TransformWatcher** at = &_watchers; *at != nullptr; at = &(*at)->_nextWatcher) {
        if (*at == watcher) {
            *at = watcher->_nextWatcher;
            watcher->_nextWatcher = nullptr;
            return;
        }
    }
}

void Transform::RecomputeWorld() const {
    const Transform* parent = GetParent();
    if (parent == nullptr) {
        _worldPosition = _localPosition;
        _worldRotation = LocalMatrix();
        _lossyScale = _localScale;
    } else {
        // Must come first, as the parent's cached rotation and scale are read directly below.
        parent->UpdateWorld();
        _worldPosition = parent->TransformPoint(_localPosition);
        _worldRotation = parent->_worldRotation * LocalMatrix();
        // Multiplied axis by axis: 2 on the parent and 3 here give 6. The skew of a turned child
        // under an unevenly scaled parent is not expressed.
        _lossyScale = Multiply(parent->_lossyScale, _localScale);
    }
    _worldStamp = NextWorldStamp();
    _worldValid = true;
}

// Scales, turns, then moves, and passes the result up the chain. With scale 2, no turn and
// position (10, 0, 0), the point (1, 0, 0) becomes (12, 0, 0) in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = _localPosition + LocalMatrix() * Multiply(_localScale, local);
    Transform* parent = GetParent();
    return parent != nullptr ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* parent = GetParent();
    Vector3 q = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    // Undoes the steps in reverse order; the transpose of a rotation matrix is its inverse.
    return Divide(LocalMatrix().Transposed() * (q - _localPosition), _localScale);
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = GetParent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

Matrix3 Transform::GetRotationMatrix() const {
    UpdateWorld();
    return _worldRotation;
}

Vector3 Transform::GetRotation() const {
    return GetRotationMatrix().ToEuler();
}

void Transform::SetRotation(Vector3 worldEulerDegrees) {
    Transform* parent = GetParent();
    if (parent == nullptr) {
        SetLocalRotation(worldEulerDegrees);
        return;
    }
    // Many objects in a row are turned the same way under the same parent (a level's tiles):
    // the local angles depend on nothing but the parent's turn and the angles asked for, so
    // the last answer is kept and given again, bit for bit, while both stay the same.
    struct LastTurn {
        Matrix3 parent;
        Vector3 world;
        Vector3 local;
        bool known = false;
    };
    thread_local LastTurn last;
    const Matrix3 parentRotation = parent->GetRotationMatrix();
    // Compares bits, not values: 0.0 and -0.0 count as different, which costs only a fresh
    // calculation.
    if (last.known && std::memcmp(&last.parent, &parentRotation, sizeof(Matrix3)) == 0 &&
        std::memcmp(&last.world, &worldEulerDegrees, sizeof(Vector3)) == 0) {
        SetLocalRotation(last.local);
        return;
    }
    Matrix3 local = parentRotation.Transposed() * Matrix3::FromEuler(worldEulerDegrees);
    last = {parentRotation, worldEulerDegrees, local.ToEuler(), true};
    SetLocalRotation(last.local);
}

Vector3 Transform::GetLossyScale() const {
    UpdateWorld();
    return _lossyScale;
}

void Transform::Rotate(Vector3 degrees) {
    // Multiplying on the right turns the object about its own axes, not its parent's.
    SetLocalRotation((LocalMatrix() * Matrix3::FromEuler(degrees)).ToEuler());
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return GetRotationMatrix() * local;
}
Vector3 Transform::Forward() const {
    return TransformDirection({0, 0, 1});
}
Vector3 Transform::Right() const {
    return TransformDirection({1, 0, 0});
}
Vector3 Transform::Up() const {
    return TransformDirection({0, 1, 0});
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* newParent = parent != nullptr ? parent->GetGameObject() : nullptr;
    if (!worldPositionStays) {
        _gameObject->Reparent(newParent);
        return;
    }
    // Read before Reparent, since afterwards the getters would answer for the new parent.
    Vector3 position = GetPosition();
    Matrix3 rotation = GetRotationMatrix();
    Vector3 scale = GetLossyScale();
    if (!_gameObject->Reparent(newParent)) {
        return;
    }
    SetPosition(position);
    Transform* p = GetParent();
    SetLocalRotation(p != nullptr ? (p->GetRotationMatrix().Transposed() * rotation).ToEuler()
                                  : rotation.ToEuler());
    // A world scale of 6 under a parent scaled by 2 becomes a local 3.
    SetLocalScale(p != nullptr ? Divide(scale, p->GetLossyScale()) : scale);
}

std::size_t Transform::GetChildCount() const {
    return _gameObject->GetChildCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* child = _gameObject->GetChild(index);
    return child != nullptr ? &child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = _gameObject->Find(path);
    return found != nullptr ? &found->GetTransform() : nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
    return _gameObject->GetSiblingIndex();
}
void Transform::SetSiblingIndex(std::size_t index) {
    _gameObject->SetSiblingIndex(index);
}

}  // namespace tarn
