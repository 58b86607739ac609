#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace tarn {

enum class ImageType {
    Simple,  // the picture stretched over the rectangle
    Sliced   // corners kept, edges and middle stretched (the sprite's border)
};

// A picture in the UI. Without a sprite it fills its rectangle with its colour.
class Image : public Graphic {
  public:
    std::string sprite;  // resource path
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // Simple only: fit the picture inside, centred

    void SetSprite(std::string path) { sprite = std::move(path); }
    // Sizes the rectangle to the picture's pixels (one pixel per layout unit).
    void SetNativeSize();

    void Draw(IRenderer& renderer, const UiDrawArgs& args) override;
    std::optional<Vector2> GetPreferredSize(float width) const override;
};

}  // namespace tarn
