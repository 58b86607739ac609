#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

namespace tarn {

// Everything a backend is asked to draw is in target pixels with the origin at the bottom-left
// corner of the window, x to the right and y upwards, the same screen space as pointer
// positions. Only the source rectangle inside a picture counts from the picture's top-left
// corner, as pictures are stored.

// Where a text sits inside its box.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A picture, or a part of one, stretched onto a rectangle of the target.
struct SpriteDraw {
    std::string texture;    // resource path of the picture, "Sprites/UI/button"
    Rect source;            // part of the picture in its own pixels (top-left origin);
                            // an empty rectangle means the whole picture
    Rect dest;              // where it lands, target pixels
    float rotation = 0.0f;  // degrees, anticlockwise, about the centre of `dest`
    Color color;            // tint and opacity
    bool flipX = false;     // mirrored before it is turned
    bool flipY = false;

    bool operator==(const SpriteDraw&) const = default;
};

struct RectDraw {
    Rect dest;
    Color color;

    bool operator==(const RectDraw&) const = default;
};

struct TextDraw {
    std::string text;    // UTF-8; '\n' starts a new line
    std::string font;    // resource path of the font; empty for the default font
    float size = 24.0f;  // line height in target pixels
    Color color;
    TextAlign align = TextAlign::UpperLeft;
    Rect box;          // the box the text is placed in, target pixels
    bool wrap = true;  // break lines that are wider than the box

    bool operator==(const TextDraw&) const = default;
};

// Draws the frame. One frame is BeginFrame, any number of draws, EndFrame (which presents it).
class IRenderer {
  public:
    virtual ~IRenderer() = default;

    // Size of the target in pixels (the window's drawable area).
    virtual int TargetWidth() const = 0;
    virtual int TargetHeight() const = 0;

    virtual void BeginFrame(const Color& clear) = 0;
    virtual void DrawSprite(const SpriteDraw& sprite) = 0;
    virtual void FillRect(const RectDraw& rect) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    // Restricts later draws of this frame to a rectangle of the target (a scroll area's view);
    // nullopt lifts the restriction.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    virtual void EndFrame() = 0;
    // Whether draws are kept or shown. A renderer that drops them all (a headless run that
    // nobody looks at) spares the frame working them out.
    virtual bool KeepsDraws() const { return true; }

    // Size in pixels of a picture, nullopt when it cannot be read. Used for sprite bounds.
    virtual std::optional<Vector2> TextureSize(const std::string& texture) = 0;
    // Width and height in pixels the text would take at that size, broken at `wrapWidth`
    // when it is positive.
    virtual Vector2 MeasureText(const std::string& text, const std::string& font, float size,
                                float wrapWidth) = 0;
};

}  // namespace tarn
