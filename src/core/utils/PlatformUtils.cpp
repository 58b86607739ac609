/*
 * Vector helpers for headings and sideways directions, and bulk destruction of scene objects.
 */
#include "core/utils/PlatformUtils.h"

#include <cmath>

namespace tarn {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A vector no longer than 1e-5 gives zero instead of being divided by almost nothing.
Vector3 Normalized(Vector3 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 1e-5f ? v * (1.0f / length) : Vector3{0, 0, 0};
}
}  // namespace

// Passing x before z puts 0 degrees on +z: (1, 0, 0) gives 90 and (-1, 0, 0) gives -90.
float PlatformUtils::FindPlanarAngleByXz(Vector3 vec) {
    return std::atan2(vec.x, vec.z) * kDegreesPerRadian;
}

Vector3 PlatformUtils::GetAbsVector(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 PlatformUtils::GetRightVector(const Transform& transform) {
    return Cross(Normalized(transform.Forward()), {0, 1, 0});
}

Vector3 PlatformUtils::GetLeftVector(const Transform& transform) {
    return GetRightVector(transform) * -1.0f;
}

void PlatformUtils::DestroyAllChilds(GameObject& object) {
    // Iterates over its own copy of the list, so changes to the object's children cannot disturb
    // the loop.
    std::vector<GameObject*> children = object.GetChildren();
    for (GameObject* child : children) {
        child->Destroy();
    }
}

void PlatformUtils::DestroyObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) {
        GameObject::Destroy(object);
    }
}

}  // namespace tarn
