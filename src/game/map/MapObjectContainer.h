#pragma once

#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/messaging/Value.h"
#include "engine/scene/Component.h"

namespace tarn {

class IMapObject;

// A second registration under a number the registry already holds.
class DuplicateMapObjectError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The registry of the play scene's live map objects, filled as they announce themselves on
// their first frame. The movement query walks it in registration order. Removals announced
// during a query only take effect at the end of the frame, so the walk never sees the
// registry change under it, and the next frame's queries never see a collected coin again,
// whichever order the engine gives the player and the container within the frame.
class MapObjectContainer : public Component {
  public:
    // The registered objects in registration order.
    const std::vector<IMapObject*>& MapObjects() const { return _order; }
    // The object under a number, or nullptr.
    IMapObject* Find(std::int32_t id) const;
    bool Contains(std::int32_t id) const { return _mapObjects.count(id) != 0; }
    // Whether the object announced its removal and waits for the container's next frame to
    // leave the registry. The movement query passes over such objects: the engine fixes no
    // order within a frame, so the player's next query may come before that frame (a coin
    // would be picked up twice).
    bool IsRemovalPending(const IMapObject* object) const;

    void RegisterMapObjectHandler(const Value& arg);
    void DestroyMapObjectHandler(const Value& arg);

  protected:
    void OnCreate() override;
    void OnEndOfFrame() override;

  private:
    Value SceneObjectMapContainerAnswer(const Value& arg);

    // Lookup by number beside the registration order, which the walk needs.
    std::unordered_map<std::int32_t, IMapObject*> _mapObjects;
    std::vector<IMapObject*> _order;
    std::vector<IMapObject*> _destroyListObjects;
};

}  // namespace tarn
