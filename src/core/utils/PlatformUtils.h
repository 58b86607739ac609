#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace tarn {

// Conveniences over the scene graph shared by the game's components.
class PlatformUtils {
  public:
    // atan2(x, z) in degrees: the heading of a vector in the x-z plane, from +z towards +x.
    static float FindPlanarAngleByXz(Vector3 vec);
    static Vector3 GetAbsVector(Vector3 v);
    // Normalized forward of the placement crossed with world up, in that order: (-1, 0, 0)
    // for forward (0, 0, 1).
    static Vector3 GetRightVector(const Transform& transform);
    static Vector3 GetLeftVector(const Transform& transform);

    static GameObject* GetParentObject(const GameObject& object) { return object.GetParent(); }
    // The first direct child, in child order, named exactly `name`; nullptr when none.
    static GameObject* FindChildByCaption(const GameObject& object, std::string_view name) {
        return object.FindChild(name);
    }
    // Destroys every direct child (at the end of the frame, like every destroy).
    static void DestroyAllChilds(GameObject& object);
    // Destroys every object of the list; the list itself is left as it is.
    static void DestroyObjects(const std::vector<GameObject*>& objects);
    // Destroys every value object, then empties the map.
    template <class TK>
    static void DestroyAndClearDictionary(std::map<TK, GameObject*>& objects) {
        for (auto& [key, object] : objects) {
            GameObject::Destroy(object);
        }
        objects.clear();
    }
};

}  // namespace tarn
