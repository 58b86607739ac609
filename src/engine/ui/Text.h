#pragma once

#include <string>

#include "engine/backend/Renderer.h"
#include "engine/ui/Graphic.h"

namespace tarn {

// A text in the UI, placed in its layout rectangle.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font;   // resource path; empty for the game's default font
    int fontSize = 24;  // line height in layout units
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

    void Draw(IRenderer& renderer, const UiDrawArgs& args) override;
    // The size the text takes, broken at `width` layout units when wrapping and width > 0.
    std::optional<Vector2> GetPreferredSize(float width) const override;
};

}  // namespace tarn
