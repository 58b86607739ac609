/*
 * Draws a sprite, or a plain coloured rectangle when none is set, and reports the sprite's pixel
 * size as its natural size. Draw ends in one of three ways: a filled rectangle, up to nine pieces
 * for a sliced sprite with a border, or a single sprite stretched or fitted to the rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/backend/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

void Image::SetNativeSize() {
    if (sprite.empty()) {
        return;
    }
    if (RectTransform* rt = GetRectTransform()) {
        Vector2 size = SpriteLibrary::Get(sprite).pixelSize;
        rt->SetSizeWithCurrentAnchors(0, size.x);
        rt->SetSizeWithCurrentAnchors(1, size.y);
    }
}

std::optional<Vector2> Image::GetPreferredSize(float) const {
    if (sprite.empty()) {
        return std::nullopt;
    }
    return SpriteLibrary::Get(sprite).pixelSize;
}

void Image::Draw(IRenderer& renderer, const UiDrawArgs& args) {
    Color tint = GetDrawColor();
    const Rect& r = args.screenRect;
    if (sprite.empty()) {
        renderer.FillRect({r, tint});
        return;
    }
    const SpriteInfo& info = SpriteLibrary::Get(sprite);
    Rect source = info.source;
    if (source.width <= 0 || source.height <= 0) {
        // Without a source area the whole picture is taken, so the border and aspect sums below
        // have a size to work with.
        source = {0, 0, info.pixelSize.x, info.pixelSize.y};
    }
    // A sliced image whose sprite has no border falls through to the single draw at the end.
    if (type == ImageType::Sliced && !info.border.IsEmpty()) {
        // Nine pieces: the borders keep their size in layout units (shrunk together when the
        // rectangle is smaller than both borders), the rest stretches.
        const SpriteBorder& b = info.border;
        float sx = args.pixelScale.x;
        float sy = args.pixelScale.y;
        float left = b.left * sx, right = b.right * sx, bottom = b.bottom * sy, top = b.top * sy;
        if (left + right > r.width && left + right > 0) {
            // Borders of 20 and 20 pixels in a width of 30 give k = 0.75, so each becomes 15 and
            // the middle column has no width left.
            float k = r.width / (left + right);
            left *= k;
            right *= k;
        }
        if (bottom + top > r.height && bottom + top > 0) {
            float k = r.height / (bottom + top);
            bottom *= k;
            top *= k;
        }
        // Destination columns and rows (y up), and the matching source columns and rows in
        // the picture (y down from its top edge).
        float dx[4] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
        float dy[4] = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};
        float srcX[4] = {source.x, source.x + b.left, source.XMax() - b.right, source.XMax()};
        // Listed from the bottom edge up to pair with dy: a source 32 high at y 0 with borders of
        // 8 gives 32, 24, 8, 0, so the bottom row takes 24 to 32.
        float srcY[4] = {source.YMax(), source.YMax() - b.bottom, source.y + b.top, source.y};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                Rect dest{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                Rect src{srcX[col], srcY[row + 1], srcX[col + 1] - srcX[col],
                         srcY[row] - srcY[row + 1]};
                // Skips pieces with no area, such as the column of a side without a border or a
                // middle squeezed to nothing.
                if (dest.width <= 0 || dest.height <= 0 || src.width <= 0 || src.height <= 0) {
                    continue;
                }
                SpriteDraw d;
                d.texture = info.texture;
                d.source = src;
                d.dest = dest;
                d.color = tint;
                renderer.DrawSprite(d);
            }
        }
        return;
    }
    SpriteDraw d;
    d.texture = info.texture;
    d.source = info.source;
    d.dest = r;
    d.color = tint;
    if (preserveAspect && source.width > 0 && source.height > 0 && r.width > 0 && r.height > 0) {
        // The smaller ratio makes both sides fit: a 200 by 100 picture in a 100 by 100 rectangle
        // gets k = 0.5 and is drawn 100 by 50.
        float k = std::min(r.width / source.width, r.height / source.height);
        Vector2 size{source.width * k, source.height * k};
        d.dest = Rect::FromCenter(r.Center(), size);
    }
    renderer.DrawSprite(d);
}

}  // namespace tarn
