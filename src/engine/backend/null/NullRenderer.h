#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/Renderer.h"

namespace tarn {

// One thing a frame drew, in the order it was drawn, with the clip rectangle in force.
struct DrawCommand {
    enum class Kind { Sprite, Rect, Text };
    Kind kind = Kind::Sprite;
    SpriteDraw sprite;  // when kind is Sprite
    RectDraw rect;      // when kind is Rect
    TextDraw text;      // when kind is Text
    std::optional<Rect> clip;

    bool operator==(const DrawCommand&) const = default;
};

struct RecordedFrame {
    int width = 0;
    int height = 0;
    Color clear;
    std::vector<DrawCommand> commands;

    std::vector<SpriteDraw> Sprites() const;
    std::vector<TextDraw> Texts() const;
    std::vector<RectDraw> Rects() const;
    // The first sprite drawn from that picture, or null.
    const SpriteDraw* FindSprite(const std::string& texture) const;
    // The first text whose string equals `text`, or null.
    const TextDraw* FindText(const std::string& text) const;
};

// A renderer without a window: it keeps what each frame would have shown, for tests and
// replays to look at. Pictures are measured from their PNG headers (or from sizes a test
// declares); texts are measured as if every character were half as wide as the line is high.
class NullRenderer : public IRenderer {
  public:
    explicit NullRenderer(int width = 1280, int height = 800);

    void SetTargetSize(int width, int height);
    // Declares the size of a picture, whether or not a file exists for it.
    void SetTextureSize(const std::string& texture, Vector2 size);
    // Whether the frames keep what is drawn (they do unless told otherwise). A run that nobody
    // looks at turns it off: frames are still begun, sized, counted and ended, with no draws.
    void SetRecording(bool recording) { _recording = recording; }
    bool IsRecording() const { return _recording; }

    int TargetWidth() const override { return _width; }
    int TargetHeight() const override { return _height; }
    void BeginFrame(const Color& clear) override;
    void DrawSprite(const SpriteDraw& sprite) override;
    void FillRect(const RectDraw& rect) override;
    void DrawText(const TextDraw& text) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void EndFrame() override;
    bool KeepsDraws() const override { return _recording; }
    std::optional<Vector2> TextureSize(const std::string& texture) override;
    Vector2 MeasureText(const std::string& text, const std::string& font, float size,
                        float wrapWidth) override;

    // The last frame that was ended (empty before the first).
    const RecordedFrame& LastFrame() const { return _last; }
    // The frame being drawn now.
    const RecordedFrame& CurrentFrame() const { return _current; }
    int FramesPresented() const { return _framesPresented; }

  private:
    // A new command at the end of the frame being drawn, of that kind, in the clip in force.
    DrawCommand& Append(DrawCommand::Kind kind);

    int _width;
    int _height;
    RecordedFrame _current;
    RecordedFrame _last;
    // The commands of the frame before the last, from _spareNext on not yet lent again.
    std::vector<DrawCommand> _spare;
    std::size_t _spareNext = 0;
    std::optional<Rect> _clip;
    int _framesPresented = 0;
    bool _recording = true;
    std::unordered_map<std::string, std::optional<Vector2>> _textureSizes;
};

}  // namespace tarn
