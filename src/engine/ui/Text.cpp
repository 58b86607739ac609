/*
 * Fills a draw request from the text's fields for the renderer, and measures the same text in
 * layout units.
 */
#include "engine/ui/Text.h"

#include "engine/platform/Backend.h"

namespace tarn {

void Text::Draw(IRenderer& renderer, const UiDrawArgs& args) {
    if (text.empty()) {
        return;
    }
    TextDraw d;
    d.text = text;
    d.font = font;
    // The vertical scale alone sizes the letters: 24 units at scale 1.5 draw at 36 pixels.
    d.size = float(fontSize) * args.pixelScale.y;
    d.color = GetDrawColor();
    d.align = alignment;
    d.box = args.screenRect;
    d.wrap = wrap;
    renderer.DrawText(d);
}

std::optional<Vector2> Text::GetPreferredSize(float width) const {
    // Without wrapping, or without a positive width, 0 is passed as the width.
    return Backend::Renderer().MeasureText(text, font, float(fontSize),
                                           wrap && width > 0 ? width : 0.0f);
}

}  // namespace tarn
