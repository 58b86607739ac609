#pragma once

#include <string>
#include <unordered_map>

#include "engine/backend/null/NullRenderer.h"

namespace tarn {

// Draws into the page's canvas. It keeps every frame as the headless renderer does, and once
// a display refresh the browser paints the last recorded frame: pictures (decoded by the page
// before the game starts), filled rectangles and texts in the game's font, with the clip
// rectangles in force. A frame that looks like the one painted before is not painted again.
// The target is the canvas in device pixels.
class WebRenderer : public NullRenderer {
  public:
    WebRenderer();

    // Follows the canvas's size; true when it changed.
    bool FollowCanvas();

    // Paints the last frame ended, unless the canvas shows it already (or its size changed).
    void Present();
    // Milliseconds spent painting on the canvas, and the frames painted, in all.
    double PaintMilliseconds() const { return _paintMilliseconds; }
    long long FramesPainted() const { return _framesPainted; }
    Vector2 MeasureText(const std::string& text, const std::string& font, float size,
                        float wrapWidth) override;

  private:
    int TextureId(const std::string& texture);
    void Paint(const RecordedFrame& frame);

    std::unordered_map<std::string, int> _textureIds;
    RecordedFrame _painted;
    double _paintMilliseconds = 0;
    long long _framesPainted = 0;
};

}  // namespace tarn
