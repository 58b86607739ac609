#pragma once

#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tarn {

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

    const SpriteInfo& GetSpriteInfo() const { return SpriteLibrary::Get(sprite); }
    void SetSprite(std::string path) { sprite = std::move(path); }
    // Picture size in world units before the object's scale.
    Vector2 GetSize() const;
    // The world box around the placed picture (turned or scaled objects give the enclosing
    // axis-aligned box), zero deep, at the object's world z.
    Bounds GetBounds() const;
    // Drawn, and seen by at least one enabled camera.
    bool IsVisible() const;

    // Every drawn sprite, in drawing order.
    static std::vector<SpriteRenderer*> DrawList();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    unsigned long long _age = 0;
};

}  // namespace tarn
