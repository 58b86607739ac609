#pragma once

#include <string>
#include <unordered_map>

#include "engine/backend/null/NullRenderer.h"

namespace tarn {

// Draws into the page's canvas. It keeps every frame as the headless renderer does, and when
// the frame ends the browser paints that recorded frame: pictures (decoded by the page before
// the game starts), filled rectangles and texts in the game's font, with the clip rectangles
// in force. The target is the canvas in device pixels.
class WebRenderer : public NullRenderer {
  public:
    WebRenderer();

    // Follows the canvas's size; true when it changed.
    bool FollowCanvas();

    void EndFrame() override;
    // Milliseconds spent painting recorded frames on the canvas, in all.
    double PaintMilliseconds() const { return _paintMilliseconds; }
    Vector2 MeasureText(const std::string& text, const std::string& font, float size,
                        float wrapWidth) override;

  private:
    int TextureId(const std::string& texture);
    void Paint(const RecordedFrame& frame);

    std::unordered_map<std::string, int> _textureIds;
    double _paintMilliseconds = 0;
};

}  // namespace tarn
