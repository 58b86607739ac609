#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

namespace tarn {

// Our pixel art is drawn at 32 pixels per world unit.
inline constexpr float kDefaultPixelsPerUnit = 32.0f;

// Picture borders that stay unstretched when a sliced image is resized, in picture pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// What a sprite resource path stands for: a picture, or a part of one, with its scale and the
// point it hangs from. A sprite "Sprites/UI/button" is the picture "Sprites/UI/button.png";
// an optional "Sprites/UI/button.sprite.json" beside it can set
//   { "texture": "Sprites/Sheets/ui", "rect": [x, y, w, h], "pixelsPerUnit": 16,
//     "pivot": [0.5, 0], "border": [left, bottom, right, top] }
// ("rect" in the picture's pixels from its top-left corner).
struct SpriteInfo {
    std::string path;
    std::string texture;
    Rect source;  // empty: the whole picture
    Vector2 pixelSize;
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    bool found = false;  // the picture exists (otherwise a one-unit placeholder)

    // Size in world units.
    Vector2 WorldSize() const { return pixelSize / pixelsPerUnit; }
};

class SpriteLibrary {
  public:
    // The sprite behind a resource path. A missing picture is reported once and stands in as a
    // placeholder of one world unit.
    static const SpriteInfo& Get(const std::string& path);
    // Forgets what was read (pictures may have changed on disk, or a test declares new ones).
    static void Clear();
    // Changes whenever what was read is forgotten (Clear, or another renderer installed): a
    // description obtained from Get stays valid and unchanged while this stays the same.
    static unsigned Version();
};

}  // namespace tarn
