#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tarn {

class Scene;

// A picture drawn in the world at its object's placement. It is drawn while the component is
// enabled and its object active (the "drawn flag" is the component's enabled switch), tinted
// by `color`, in `sortingOrder` (lower first; then farther first; then older first).
class SpriteRenderer : public Component {
  public:
    std::string sprite;  // resource path of the picture
    Color color;
    int sortingOrder = 0;
    int layer = 0;  // 0..31, for the cameras' culling masks
    bool flipX = false;
    bool flipY = false;

    const SpriteInfo& GetSpriteInfo() const;
    void SetSprite(std::string path) { sprite = std::move(path); }
    // Picture size in world units before the object's scale.
    Vector2 GetSize() const;
    // The world box around the placed picture (turned or scaled objects give the enclosing
    // axis-aligned box), zero deep, at the object's world z.
    Bounds GetBounds() const;
    // Drawn, and seen by at least one enabled camera.
    bool IsVisible() const;

    // Every drawn sprite of a scene, in drawing order.
    static std::vector<SpriteRenderer*> DrawList(Scene& scene);
    // The same into `out`, whose storage is reused from frame to frame.
    static void DrawList(Scene& scene, std::vector<SpriteRenderer*>& out);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Drawing order: sorting order, then farther first, then older first.
    struct DrawKey {
        int sortingOrder;
        float z;
        unsigned long long age;
    };
    static DrawKey KeyOf(const SpriteRenderer* s);
    static bool Before(const DrawKey& a, const DrawKey& b);
    static bool DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b);

    unsigned long long _age = 0;

    // The picture's description, looked up again when the path or the library changes, and
    // the world box, worked out again when the description or the placement changes.
    mutable const SpriteInfo* _info = nullptr;
    mutable std::string _infoPath;
    mutable unsigned _infoVersion = 0;
    mutable unsigned _infoSerial = 0;
    mutable unsigned _boundsSerial = 0;
    mutable std::uint64_t _boundsStamp = 0;
    mutable Bounds _bounds;
};

}  // namespace tarn
