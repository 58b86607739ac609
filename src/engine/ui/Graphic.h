#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

class IRenderer;
class RectTransform;

// Where and how a widget is drawn this frame.
struct UiDrawArgs {
    Rect screenRect;     // pixels
    Vector2 pixelScale;  // pixels per layout unit of the widget
    std::optional<Rect> clip;
};

// A UI element that draws something in its layout rectangle: an image or a text. It is drawn
// while the component is enabled and its object active. `raycastTarget` makes it catch
// pointers (and so hide what lies under it from them).
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;
    // A graphic that is not drawn still catches pointers where it lies (a control hidden to
    // clear the view stays where a finger expects it). Whoever keeps things clear of the
    // controls leaves such graphics out.
    bool drawn = true;

    // A colour multiplied over `color` by the widget that owns this graphic (a pressed or
    // disabled button darkens its picture).
    void SetTint(const Color& tint) { _tint = tint; }
    const Color& GetTint() const { return _tint; }
    Color GetDrawColor() const;

    RectTransform* GetRectTransform() const;

    virtual void Draw(IRenderer& renderer, const UiDrawArgs& args) = 0;
    // Natural size in layout units (a picture's pixels, a text's measure); nullopt for none.
    virtual std::optional<Vector2> GetPreferredSize(float width) const { return std::nullopt; }

  private:
    Color _tint{1, 1, 1, 1};
};

}  // namespace tarn
