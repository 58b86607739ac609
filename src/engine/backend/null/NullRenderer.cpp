/*
 * Records what each frame draws instead of showing it, and answers size questions without a
 * graphics device. BeginFrame opens the current frame, the draw calls append commands stamped with
 * the clip in force, and EndFrame turns the result into the last frame. Command storage travels
 * from the current frame to the last one and then to the spare list, from which Append takes it
 * back. Picture sizes are looked up once and remembered, while text is measured by counting
 * characters.
 */
#include "engine/backend/null/NullRenderer.h"

#include <algorithm>

#include "engine/backend/MediaInfo.h"
#include "engine/resources/Resources.h"

namespace tarn {

namespace {

// Number of characters (UTF-8 code points) in a piece of text.
int CountCodePoints(const std::string& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from; i < to; ++i) {
        // UTF-8 continuation bytes have the top bits 10, so skipping them counts one per
        // character: "é" is the two bytes C3 A9 and counts as 1.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

}  // namespace

std::vector<SpriteDraw> RecordedFrame::Sprites() const {
    std::vector<SpriteDraw> out;
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Sprite) {
            out.push_back(c.sprite);
        }
    }
    return out;
}

std::vector<TextDraw> RecordedFrame::Texts() const {
    std::vector<TextDraw> out;
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Text) {
            out.push_back(c.text);
        }
    }
    return out;
}

std::vector<RectDraw> RecordedFrame::Rects() const {
    std::vector<RectDraw> out;
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Rect) {
            out.push_back(c.rect);
        }
    }
    return out;
}

// The pointer leads into this frame's own command list, so it must not be kept once the renderer
// goes on to record over that storage.
const SpriteDraw* RecordedFrame::FindSprite(const std::string& texture) const {
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Sprite && c.sprite.texture == texture) {
            return &c.sprite;
        }
    }
    return nullptr;
}

const TextDraw* RecordedFrame::FindText(const std::string& text) const {
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Text && c.text.text == text) {
            return &c.text;
        }
    }
    return nullptr;
}

NullRenderer::NullRenderer(int width, int height) : _width(width), _height(height) {}

// A frame already begun keeps the size it copied in BeginFrame; the new size reaches the recording
// with the next one.
void NullRenderer::SetTargetSize(int width, int height) {
    _width = width;
    _height = height;
}

void NullRenderer::SetTextureSize(const std::string& texture, Vector2 size) {
    // Replaces a remembered size too, including a remembered "not found".
    _textureSizes[texture] = size;
}

void NullRenderer::BeginFrame(const Color& clear) {
    _current.commands.clear();  // the storage of an earlier frame is kept
    _current.width = _width;
    _current.height = _height;
    _current.clear = clear;
    _clip.reset();
}

DrawCommand& NullRenderer::Append(DrawCommand::Kind kind) {
    // A command of an earlier frame lends its texts' storage, so that recording a frame
    // like the one before allocates nothing. Only the part of a command's kind is ever set,
    // so a lent command of another kind has that one part to clear.
    if (_spareNext < _spare.size()) {
        // The index moves on with each loan because the slot left behind is moved from and must
        // not be lent twice.
        _current.commands.push_back(std::move(_spare[_spareNext++]));
    } else {
        _current.commands.emplace_back();
    }
    DrawCommand& c = _current.commands.back();
    // Frames compare with every part of a command, so a text left in a command reused for a sprite
    // would make two equal drawings differ. A command of the same kind needs no clearing, as the
    // caller assigns that whole part.
    if (c.kind != kind) {
        switch (c.kind) {
            case DrawCommand::Kind::Sprite:
                c.sprite = {};
                break;
            case DrawCommand::Kind::Rect:
                c.rect = {};
                break;
            case DrawCommand::Kind::Text:
                c.text = {};
                break;
        }
        c.kind = kind;
    }
    // Set every time, since a lent command still carries the clip of its old frame. The reference
    // returned holds until the next Append, which may move the list.
    c.clip = _clip;
    return c;
}

void NullRenderer::DrawSprite(const SpriteDraw& sprite) {
    if (_recording) {
        Append(DrawCommand::Kind::Sprite).sprite = sprite;
    }
}

void NullRenderer::FillRect(const RectDraw& rect) {
    if (_recording) {
        Append(DrawCommand::Kind::Rect).rect = rect;
    }
}

void NullRenderer::DrawText(const TextDraw& text) {
    if (_recording) {
        Append(DrawCommand::Kind::Text).text = text;
    }
}

void NullRenderer::SetClip(const std::optional<Rect>& clip) {
    _clip = clip;
}

void NullRenderer::EndFrame() {
    // The frame ended becomes the last one; the one before lends its commands to the next.
    std::swap(_last, _current);
    _current.width = 0;
    _current.height = 0;
    _current.clear = Color();
    // When frame 3 ends, _last holds frame 3 and _current has frame 2's commands, which become the
    // spares here. The old spare list comes back in exchange and is emptied, keeping its capacity.
    std::swap(_current.commands, _spare);
    _spareNext = 0;
    _current.commands.clear();
    _clip.reset();
    ++_framesPresented;
}

std::optional<Vector2> NullRenderer::TextureSize(const std::string& texture) {
    auto it = _textureSizes.find(texture);
    // A picture that was not found is stored as an empty size, so a missing file is searched for
    // once and a file added later is not noticed.
    if (it != _textureSizes.end()) {
        return it->second;
    }
    std::filesystem::path file = Resources::LocateMedia(texture, {".png"});
    std::optional<Vector2> size = file.empty() ? std::nullopt : ReadPngSize(file);
    _textureSizes.emplace(texture, size);
    return size;
}

Vector2 NullRenderer::MeasureText(const std::string& text, const std::string&, float size,
                                  float wrapWidth) {
    const float charWidth = size * 0.5f;
    // A wrap width of zero or less means no wrapping. At least one character fits on a line,
    // however narrow the wrap, which also keeps the division below from dividing by zero. With
    // size 20 and wrap width 95, a character is 10 wide and 9 fit; 20 characters then take (20 +
    // 8) / 9 = 3 lines, giving 90 x 60.
    const int maxChars = wrapWidth > 0 ? std::max(1, int(wrapWidth / charWidth)) : 0;
    int lines = 0;
    int widest = 0;
    std::size_t start = 0;
    // The test includes the end of the text, so an empty text is one line high and "a\n" is two.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        int n = CountCodePoints(text, start, end);
        if (maxChars > 0 && n > maxChars) {
            // A long line breaks into full lines of maxChars; good enough without a font.
            lines += (n + maxChars - 1) / maxChars;
            widest = std::max(widest, maxChars);
        } else {
            lines += 1;
            widest = std::max(widest, n);
        }
        start = end + 1;
    }
    return {float(widest) * charWidth, float(lines) * size};
}

}  // namespace tarn
