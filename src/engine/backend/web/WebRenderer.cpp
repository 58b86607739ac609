/*
 * Replays recorded frames onto the page's canvas through the JavaScript drawing functions. The
 * base class records the draw commands; Present compares the last recorded frame with the one
 * painted before and calls Paint only when they differ. Paint walks the commands in order, so
 * later ones cover earlier ones, and gives each picture a number the first time it is drawn.
 */
#include "engine/backend/web/WebRenderer.h"

#include <emscripten.h>

#include "engine/resources/Resources.h"

extern "C" {
// WebBridge.js
int tw_canvas_width();
int tw_canvas_height();
void tw_texture(int id, const char* file);
void tw_begin(float r, float g, float b, float a);
void tw_clip(int on, float x, float y, float w, float h);
void tw_sprite(int texture, float sx, float sy, float sw, float sh, float dx, float dy, float dw,
               float dh, float rotation, float r, float g, float b, float a, int flipX, int flipY);
void tw_rect(float x, float y, float w, float h, float r, float g, float b, float a);
void tw_text(const char* text, float size, float r, float g, float b, float a, int align, float x,
             float y, float w, float h, int wrap);
void tw_measure_text(const char* text, float size, float wrapWidth, float* out);
void tw_present(int painted);
}

namespace tarn {

WebRenderer::WebRenderer() : NullRenderer(tw_canvas_width(), tw_canvas_height()) {}

// Touches the target size only on a real change, so it can be called repeatedly at little cost.
bool WebRenderer::FollowCanvas() {
    const int width = tw_canvas_width();
    const int height = tw_canvas_height();
    if (width == TargetWidth() && height == TargetHeight()) {
        return false;
    }
    SetTargetSize(width, height);
    return true;
}

void WebRenderer::Present() {
    const RecordedFrame& last = LastFrame();
    // The sizes are compared as well as the commands, so a resized canvas is painted again even
    // when the drawing is the same.
    if (last.width == _painted.width && last.height == _painted.height &&
        last.clear == _painted.clear && last.commands == _painted.commands) {
        tw_present(0);
        return;
    }
    const double start = emscripten_get_now();
    Paint(last);
    _paintMilliseconds += emscripten_get_now() - start;
    ++_framesPainted;
    // Copied only after painting, as the next comparison must be against what the canvas really
    // shows.
    _painted = last;
    tw_present(1);
}

// The font name plays no part in the result; the page measures from the text, size and wrap width
// alone.
Vector2 WebRenderer::MeasureText(const std::string& text, const std::string& font, float size,
                                 float wrapWidth) {
    float out[2] = {0, 0};
    tw_measure_text(text.c_str(), size, wrapWidth, out);
    return {out[0], out[1]};
}

int WebRenderer::TextureId(const std::string& texture) {
    // The map's size is read before the insertion, so pictures get 0, 1, 2 and so on in order of
    // first use. Entries are never removed here, which keeps the numbers unique.
    auto [it, added] = _textureIds.try_emplace(texture, static_cast<int>(_textureIds.size()));
    if (added) {
        const std::string file = Resources::LocateMedia(texture, {".png"}).string();
        tw_texture(it->second, file.c_str());
    }
    return it->second;
}

void WebRenderer::Paint(const RecordedFrame& frame) {
    tw_begin(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    const std::optional<Rect>* clip = nullptr;
    for (const DrawCommand& c : frame.commands) {
        // Consecutive commands with an equal clip share one call. The null pointer makes the first
        // command set its clip whatever it is, even when it has none.
        if (clip == nullptr || *clip != c.clip) {
            clip = &c.clip;
            const Rect r = c.clip.value_or(Rect{});
            tw_clip(c.clip.has_value(), r.x, r.y, r.width, r.height);
        }
        switch (c.kind) {
            case DrawCommand::Kind::Sprite: {
                const SpriteDraw& s = c.sprite;
                tw_sprite(TextureId(s.texture), s.source.x, s.source.y, s.source.width,
                          s.source.height, s.dest.x, s.dest.y, s.dest.width, s.dest.height,
                          s.rotation, s.color.r, s.color.g, s.color.b, s.color.a, s.flipX, s.flipY);
                break;
            }
            case DrawCommand::Kind::Rect: {
                const RectDraw& r = c.rect;
                tw_rect(r.dest.x, r.dest.y, r.dest.width, r.dest.height, r.color.r, r.color.g,
                        r.color.b, r.color.a);
                break;
            }
            case DrawCommand::Kind::Text: {
                const TextDraw& t = c.text;
                tw_text(t.text.c_str(), t.size, t.color.r, t.color.g, t.color.b, t.color.a,
                        static_cast<int>(t.align), t.box.x, t.box.y, t.box.width, t.box.height,
                        t.wrap);
                break;
            }
        }
    }
    // Switches clipping off again so that the last command's clip does not outlive the frame.
    tw_clip(0, 0, 0, 0, 0);
}

}  // namespace tarn
