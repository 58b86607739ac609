/*
 * Records the draws of a frame as a list and paints them with SDL when the frame ends, but only if
 * the list differs from the last one presented or a repaint is forced. BeginFrame empties the
 * list, the draw calls append to it with the clip of the moment, and EndFrame compares, paints and
 * presents. Pictures, fonts, text textures and text measures are loaded on first use and cached in
 * Impl. Engine coordinates have y up and are flipped to SDL's y down while painting.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace tarn {

namespace {

// Rendered lines that have not been drawn for this many frames are let go.
constexpr long long kTextKeepFrames = 120;
// Measures are kept up to this many texts, then forgotten all at once.
constexpr std::size_t kMaxMeasures = 4096;

// Rounds to the nearest step, so 0.5 gives 128 and 0.999 already gives 255, which the opacity
// checks take as opaque. Values outside 0 to 1 are clamped first, as they would wrap around in a
// Uint8.
Uint8 Channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A null texture marks a picture that could not be loaded. Such entries are cached too, so a
// missing file is searched for and warned about once, not every frame.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// One texture for a whole text, wrapped lines included. `lastUsed` is the frame number of its last
// painting and decides when it is let go.
struct TextLine {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    long long lastUsed = 0;
};

// The part of a text draw that decides how its pixels look (colour is applied when drawn).
struct TextKey {
    std::string file;
    int points = 0;
    int wrap = 0;
    int align = 0;
    std::string text;
    bool operator==(const TextKey&) const = default;
};

// Equality is settled by TextKey's own comparison, so a collision here costs time but cannot mix
// up two texts. Keys that compare equal must hash equal, so only fields that take part in the
// comparison may be used.
struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
        std::size_t h = std::hash<std::string>()(k.text);
        h ^= std::hash<std::string>()(k.file) + 0x9e3779b9 + (h << 6) + (h >> 2);
        h ^= std::size_t(k.points) * 1000003u ^ std::size_t(k.wrap) * 7919u ^ std::size_t(k.align);
        return h;
    }
};

// Comparing two of these decides whether a frame must be shown. The size is part of it, so a
// resized window repaints even when its draws are the same.
struct FrameList {
    int width = 0;
    int height = 0;
    Color clear;
    std::vector<DrawCommand> commands;
    bool operator==(const FrameList&) const = default;
};

}  // namespace

// Owns the SDL renderer and everything made with it. The cached textures belong to this renderer
// and cannot outlive it.
struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    bool alwaysPresent = false;
    // Starts true so that the first frame is presented even if it equals the empty list in
    // `shown`.
    bool invalid = true;
    bool lastPresented = false;
    std::filesystem::path screenshot;
    RenderStats stats;

    FrameList current;
    // The last presented frame, kept for the comparison in EndFrame and for ReadLastFrame.
    FrameList shown;
    // The clip copied into each command as it is recorded; painting uses those copies, never this
    // one.
    std::optional<Rect> clip;

    // Entries stay until the renderer is destroyed. References to them survive later insertions,
    // which GetPicture relies on.
    std::unordered_map<std::string, Picture> pictures;
    // Holds both font names that were not found and font files that did not open, so each is
    // warned about once.
    std::unordered_set<std::string> missingFonts;
    // Points per pixel of line height, per font file.
    std::unordered_map<std::string, float> pointsPerPixel;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::unordered_map<TextKey, TextLine, TextKeyHash> lines;
    std::unordered_map<TextKey, Vector2, TextKeyHash> measures;

    // Textures go before the renderer, since SDL_DestroyRenderer frees its remaining textures and
    // destroying them afterwards would touch freed memory. The lines need no null check because
    // Line never stores one without a texture.
    ~Impl() {
        for (auto& [path, picture] : pictures) {
            if (picture.texture) {
                SDL_DestroyTexture(picture.texture);
            }
        }
        for (auto& [key, line] : lines) {
            SDL_DestroyTexture(line.texture);
        }
        for (auto& [key, font] : fonts) {
            TTF_CloseFont(font);
        }
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
    }

    int Height() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }

    const Picture& GetPicture(const std::string& path) {
        auto it = pictures.find(path);
        if (it != pictures.end()) {
            return it->second;
        }
        Picture p;
        std::filesystem::path file = Resources::LocateMedia(path, {".png"});
        if (file.empty()) {
            Log::Warning("No picture file for \"" + path + "\"");
        } else if (SDL_Surface* surface = IMG_Load(file.string().c_str())) {
            // The size is set before the texture is known to exist, so callers must test the
            // texture and not the size.
            p.width = surface->w;
            p.height = surface->h;
            p.texture = SDL_CreateTextureFromSurface(renderer, surface);
            // The texture has its own copy of the pixels, so the surface can go at once.
            SDL_FreeSurface(surface);
            if (p.texture) {
                // Pixel art stays sharp however far it is scaled.
                SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
                SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            } else {
                Log::Warning("Picture \"" + file.string() + "\" cannot be used: " + SDL_GetError());
            }
        } else {
            Log::Warning("Picture \"" + file.string() + "\" cannot be read: " + IMG_GetError());
        }
        return pictures.emplace(path, p).first->second;
    }

    // An empty name asks for the default font and gives no warning; a name without a file falls
    // back to the same font with one.
    std::string FontFile(const std::string& font) {
        if (!font.empty()) {
            std::filesystem::path file = Resources::LocateMedia(font, {".ttf", ".otf"});
            if (!file.empty()) {
                return file.string();
            }
            if (missingFonts.insert(font).second) {
                Log::Warning("No font file for \"" + font + "\"; the default font stands in");
            }
        }
        return kDefaultFontFile;
    }

    // Opens a font once per file and size. A failed open is cached as null and not tried again, so
    // callers must handle null.
    TTF_Font* Font(const std::string& file, int points) {
        auto key = std::make_pair(file, points);
        auto it = fonts.find(key);
        if (it != fonts.end()) {
            return it->second;
        }
        TTF_Font* font = TTF_OpenFont(file.c_str(), points);
        if (!font && missingFonts.insert(file).second) {
            Log::Warning("Font \"" + file + "\" cannot be opened: " + TTF_GetError());
        }
        fonts.emplace(key, font);
        return font;
    }

    // The point size whose lines are `pixels` high in that font.
    int Points(const std::string& file, float pixels) {
        // Fonts differ in line height for the same point size, so each file is measured once at 64
        // points. If its lines are 80 pixels apart, the ratio is 64 / 80 = 0.8 and a 20 pixel line
        // needs 16 points. A font that cannot be opened keeps the ratio 1.
        auto it = pointsPerPixel.find(file);
        if (it == pointsPerPixel.end()) {
            float ratio = 1.0f;
            if (TTF_Font* probe = Font(file, 64)) {
                ratio = 64.0f / float(std::max(1, TTF_FontLineSkip(probe)));
            }
            it = pointsPerPixel.emplace(file, ratio).first;
        }
        return std::max(1, int(std::lround(pixels * it->second)));
    }

    // Reduces a text request to what changes its pixels, so that equal looks share one cache
    // entry. Only the horizontal part of the alignment matters here; the vertical part merely
    // moves the finished texture and is left to Draw.
    TextKey KeyFor(const std::string& text, const std::string& font, float size, float wrapWidth,
                   TextAlign align) {
        TextKey key;
        key.file = FontFile(font);
        key.points = Points(key.file, size);
        // Since 0 means no wrapping, a narrow width must not round down to it: 0.5 becomes 1,
        // while 99.7 becomes 99.
        key.wrap = wrapWidth > 0 ? std::max(1, int(wrapWidth)) : 0;
        switch (align) {
            case TextAlign::UpperCenter:
            case TextAlign::MiddleCenter:
            case TextAlign::LowerCenter:
                key.align = TTF_WRAPPED_ALIGN_CENTER;
                break;
            case TextAlign::UpperRight:
            case TextAlign::MiddleRight:
            case TextAlign::LowerRight:
                key.align = TTF_WRAPPED_ALIGN_RIGHT;
                break;
            default:
                key.align = TTF_WRAPPED_ALIGN_LEFT;
        }
        key.text = text;
        return key;
    }

    // The lines of a text set in white (a colour is laid over them when drawn); null surface
    // when the text or font is unusable.
    SDL_Surface* Render(const TextKey& key) {
        TTF_Font* font = Font(key.file, key.points);
        if (!font || key.text.empty()) {
            return nullptr;
        }
        // The alignment is a setting of the font object, which is shared by all texts of that file
        // and size, so it is set again before every rendering.
        TTF_SetFontWrappedAlign(font, key.align);
        // A wrap width of 0 breaks lines only at '\n'.
        return TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                              Uint32(key.wrap));
    }

    // Finds or makes the texture of a text; null when it has none to draw. Failures are not
    // cached, so they are tried again at the next painting. The pointer holds until ForgetOldLines
    // removes the entry.
    TextLine* Line(const TextKey& key) {
        auto it = lines.find(key);
        if (it == lines.end()) {
            TextLine line;
            if (SDL_Surface* surface = Render(key)) {
                line.width = surface->w;
                line.height = surface->h;
                line.texture = SDL_CreateTextureFromSurface(renderer, surface);
                SDL_FreeSurface(surface);
            }
            if (!line.texture) {
                return nullptr;
            }
            SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
            it = lines.emplace(key, line).first;
        }
        // Only painting gets here. On a screen that does not change the texts grow old as well,
        // and are made anew at the next painting.
        it->second.lastUsed = stats.frames;
        return &it->second;
    }

    // Frees text textures not painted for more than kTextKeepFrames frames. EndFrame calls it
    // every 60th frame, so a text last painted in frame 100 survives the calls at 180 and 220
    // minus 100 is never tested; it goes at 240, being 140 frames old.
    void ForgetOldLines() {
        for (auto it = lines.begin(); it != lines.end();) {
            if (stats.frames - it->second.lastUsed > kTextKeepFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = lines.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Target pixels (origin bottom-left, y up) to window pixels (origin top-left, y down),
    // snapped to whole pixels so that neighbouring tiles meet without seams.
    static SDL_Rect Snap(const Rect& r, int height) {
        // The edges are rounded, not the width. A tile at 10.4 that is 10.4 wide covers 10 to 21,
        // and its neighbour at 20.8 starts at 21, so no gap opens. In a window 800 high, y 100
        // with height 50 becomes rows 650 to 700.
        int x0 = int(std::lround(r.x));
        int x1 = int(std::lround(r.x + r.width));
        int y0 = height - int(std::lround(r.y + r.height));
        int y1 = height - int(std::lround(r.y));
        return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    void Draw(const SpriteDraw& s, int height) {
        const Picture& p = GetPicture(s.texture);
        if (!p.texture) {
            return;
        }
        SDL_Rect dest = Snap(s.dest, height);
        if (dest.w <= 0 || dest.h <= 0) {
            return;
        }
        SDL_Rect source;
        const SDL_Rect* src = nullptr;
        // A source without area stands for the whole picture, which SDL expresses as a null
        // rectangle.
        if (s.source.width > 0 && s.source.height > 0) {
            source = SDL_Rect{int(std::lround(s.source.x)), int(std::lround(s.source.y)),
                              int(std::lround(s.source.width)), int(std::lround(s.source.height))};
            src = &source;
        }
        // Colour and alpha stay set on the texture, which all sprites of this picture share, so
        // they are set for every draw; otherwise the tint of the previous sprite would carry over.
        SDL_SetTextureColorMod(p.texture, Channel(s.color.r), Channel(s.color.g),
                               Channel(s.color.b));
        SDL_SetTextureAlphaMod(p.texture, Channel(s.color.a));
        int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | (s.flipY ? SDL_FLIP_VERTICAL : 0);
        if (s.rotation == 0.0f && flip == 0) {
            SDL_RenderCopy(renderer, p.texture, src, &dest);
        } else {
            // SDL turns clockwise on a y-down window; ours is anticlockwise with y up.
            SDL_RenderCopyEx(renderer, p.texture, src, &dest, -double(s.rotation), nullptr,
                             SDL_RendererFlip(flip));
        }
    }

    void Draw(const RectDraw& r, int height) {
        SDL_Rect dest = Snap(r.dest, height);
        // The size is tested after snapping, so a sliver that rounds to no pixels is skipped.
        if (dest.w <= 0 || dest.h <= 0) {
            return;
        }
        // An opaque fill (a camera's background) replaces what is under it: no blending,
        // which costs a software renderer dearly over a whole window.
        const Uint8 alpha = Channel(r.color.a);
        SDL_SetRenderDrawBlendMode(renderer,
                                   alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Channel(r.color.r), Channel(r.color.g), Channel(r.color.b),
                               alpha);
        SDL_RenderFillRect(renderer, &dest);
    }

    // Places a finished text texture in its box at its own size. Nothing is scaled or cut to the
    // box, so a longer text runs over its edges unless a clip holds it.
    void Draw(const TextDraw& t, int height) {
        TextLine* line = Line(KeyFor(t.text, t.font, t.size, t.wrap ? t.box.width : 0.0f, t.align));
        if (!line) {
            return;
        }
        float x = t.box.x;
        float top = t.box.YMax();  // y up
        switch (t.align) {
            case TextAlign::UpperCenter:
            case TextAlign::MiddleCenter:
            case TextAlign::LowerCenter:
                // A 60 wide text in a box at x 100 with width 200 starts at 100 + 140 / 2 = 170.
                x = t.box.x + (t.box.width - float(line->width)) * 0.5f;
                break;
            case TextAlign::UpperRight:
            case TextAlign::MiddleRight:
            case TextAlign::LowerRight:
                x = t.box.XMax() - float(line->width);
                break;
            default:
                break;
        }
        switch (t.align) {
            case TextAlign::MiddleLeft:
            case TextAlign::MiddleCenter:
            case TextAlign::MiddleRight:
                // Half the spare height goes on each side. For a box at y 100 with height 50 and a
                // text 20 high, the top is 100 + 70 / 2 = 135, so the text spans 115 to 135.
                top = t.box.y + (t.box.height + float(line->height)) * 0.5f;
                break;
            case TextAlign::LowerLeft:
            case TextAlign::LowerCenter:
            case TextAlign::LowerRight:
                top = t.box.y + float(line->height);
                break;
            default:
                break;
        }
        // Here y turns downwards: a top of 135 in a window 800 high is row 665.
        SDL_Rect dest{int(std::lround(x)), height - int(std::lround(top)), line->width,
                      line->height};
        // The texture is white, so multiplying it by the colour gives exactly that colour, and one
        // texture serves every colour of the same text.
        SDL_SetTextureColorMod(line->texture, Channel(t.color.r), Channel(t.color.g),
                               Channel(t.color.b));
        SDL_SetTextureAlphaMod(line->texture, Channel(t.color.a));
        SDL_RenderCopy(renderer, line->texture, nullptr, &dest);
    }

    // Puts a frame's draws into the window's back buffer.
    // Whether a draw paints the whole target over with one opaque colour.
    static bool CoversTarget(const DrawCommand& c, int width, int height) {
        // Opacity is judged on the rounded alpha, just as the fill itself does it.
        if (c.kind != DrawCommand::Kind::Rect || Channel(c.rect.color.a) != 255) {
            return false;
        }
        SDL_Rect r = Snap(c.rect.dest, height);
        bool covers = r.x <= 0 && r.y <= 0 && r.x + r.w >= width && r.y + r.h >= height;
        // A clip that leaves part of the window out lets earlier draws show there, so it must
        // cover the window too.
        if (c.clip) {
            SDL_Rect k = Snap(*c.clip, height);
            covers = covers && k.x <= 0 && k.y <= 0 && k.x + k.w >= width && k.y + k.h >= height;
        }
        return covers;
    }

    // Paints a recorded list into the back buffer without presenting it. Both EndFrame and
    // ReadLastFrame use it, so it must depend only on the list given and not on the frame being
    // recorded.
    void Paint(const FrameList& frame) {
        const int height = Height();
        // A fill over the whole window (a camera's background) hides everything before it:
        // the frame starts there, with that colour as its clearing colour, which costs far
        // less than filling.
        std::size_t first = 0;
        Color clear = frame.clear;
        // Searches from the end, as the last covering fill hides the most. If it is command 2 of
        // 5, painting starts at command 3 and 0 to 2 are skipped. Without one, everything is
        // painted over the frame's own clearing colour.
        for (std::size_t i = frame.commands.size(); i-- > 0;) {
            if (CoversTarget(frame.commands[i], frame.width, height)) {
                first = i + 1;
                clear = frame.commands[i].rect.color;
                break;
            }
        }
        // SDL's clip must start out empty like the local `clip` below, because the loop only tells
        // SDL about changes.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
        SDL_RenderClear(renderer);
        std::optional<Rect> clip;
        bool clippedAway = false;
        for (std::size_t i = first; i < frame.commands.size(); ++i) {
            const DrawCommand& c = frame.commands[i];
            // Runs of commands with the same clip set it once.
            if (!(c.clip == clip)) {
                clip = c.clip;
                clippedAway = false;
                if (clip) {
                    SDL_Rect r = Snap(*clip, height);
                    // A clip that snaps to no pixels hides all its draws. They are skipped here,
                    // which also spares loading their pictures and texts.
                    clippedAway = r.w <= 0 || r.h <= 0;
                    SDL_RenderSetClipRect(renderer, &r);
                } else {
                    SDL_RenderSetClipRect(renderer, nullptr);
                }
            }
            if (clippedAway) {
                continue;
            }
            switch (c.kind) {
                case DrawCommand::Kind::Sprite:
                    Draw(c.sprite, height);
                    break;
                case DrawCommand::Kind::Rect:
                    Draw(c.rect, height);
                    break;
                case DrawCommand::Kind::Text:
                    Draw(c.text, height);
                    break;
            }
        }
        // Leaves no clip behind from the last command.
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Returns rows from the top down, four bytes per pixel in the order R, G, B, A; 1280 by 800
    // gives 4,096,000 bytes. The result is empty when reading fails, and the size is then of no
    // use.
    std::vector<unsigned char> ReadPixels(int& width, int& height) {
        SDL_GetRendererOutputSize(renderer, &width, &height);
        std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                 width * 4) != 0) {
            Log::Error(std::string("The window's picture cannot be read: ") + SDL_GetError());
            pixels.clear();
        }
        return pixels;
    }

    // Reads the back buffer, so it must run after Paint and before the present.
    void SaveScreenshot(const std::filesystem::path& file) {
        int width = 0, height = 0;
        std::vector<unsigned char> pixels = ReadPixels(width, height);
        if (pixels.empty()) {
            return;
        }
        // The surface borrows the vector's memory instead of copying it, so `pixels` must live
        // until the surface is freed.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface || IMG_SavePNG(surface, file.string().c_str()) != 0) {
            Log::Error("Screenshot \"" + file.string() + "\" cannot be written: " + IMG_GetError());
        } else {
            Log::Message("Screenshot of frame " + std::to_string(stats.frames) + " saved to " +
                         file.string());
        }
        if (surface) {
            SDL_FreeSurface(surface);
        }
    }
};

// Starts the font and picture libraries and makes the renderer. On failure it returns null with
// the reason in `error`; a picture library that does not start is no failure here and shows later
// as warnings for each picture.
std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool vsync,
                                                 std::string& error) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("the font library cannot start: ") + TTF_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Asks for an accelerated renderer first, then for whichever SDL can offer, so the game also
    // runs where only software rendering exists.
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!r) {
        r = SDL_CreateRenderer(window, -1, flags);
    }
    if (!r) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->renderer = r;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        // Vertical sync is a request that a driver may not grant, so what was really obtained is
        // read back.
        impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Stands here because destroying the unique_ptr needs the complete Impl.
SdlRenderer::~SdlRenderer() = default;

// Asks SDL each time, so a resize shows at once. These are output pixels, which can outnumber
// window units on a high-density display.
int SdlRenderer::TargetWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
    return w;
}

int SdlRenderer::TargetHeight() const {
    return _impl->Height();
}

// Starts a new recording. The clip is reset so that one left set in the last frame does not cut
// this one.
void SdlRenderer::BeginFrame(const Color& clear) {
    FrameList& f = _impl->current;
    f.commands.clear();
    f.clear = clear;
    SDL_GetRendererOutputSize(_impl->renderer, &f.width, &f.height);
    _impl->clip.reset();
}

// Only records a copy; the picture is first touched when the frame is painted. The other draw
// calls work the same way, and their order is the painting order.
void SdlRenderer::DrawSprite(const SpriteDraw& sprite) {
    DrawCommand& c = _impl->current.commands.emplace_back();
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = sprite;
    c.clip = _impl->clip;
}

void SdlRenderer::FillRect(const RectDraw& rect) {
    DrawCommand& c = _impl->current.commands.emplace_back();
    c.kind = DrawCommand::Kind::Rect;
    c.rect = rect;
    c.clip = _impl->clip;
}

void SdlRenderer::DrawText(const TextDraw& text) {
    DrawCommand& c = _impl->current.commands.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.clip = _impl->clip;
}

// Applies to the draws recorded from now on; those already in the list keep their own clip. An
// empty optional lifts it.
void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    _impl->clip = clip;
}

// Decides whether the recorded frame is worth showing, and paints and presents it if so. An
// unchanged frame still counts in `frames` but not in `presented`.
void SdlRenderer::EndFrame() {
    Impl& m = *_impl;
    // Counted before painting, so the first frame is number 1 and text textures are stamped with
    // the current number.
    ++m.stats.frames;
    int sprites = 0;
    for (const DrawCommand& c : m.current.commands) {
        sprites += c.kind == DrawCommand::Kind::Sprite ? 1 : 0;
    }
    m.stats.lastSprites = sprites;
    const bool screenshot = !m.screenshot.empty();
    // The comparison of the lists stands last, so it is skipped when a flag already forces the
    // painting.
    m.lastPresented = m.alwaysPresent || m.invalid || screenshot || !(m.current == m.shown);
    if (m.lastPresented) {
        m.Paint(m.current);
        // Saved before the present, after which SDL no longer promises what the back buffer holds.
        // Clearing the path makes each request good for one picture.
        if (screenshot) {
            m.SaveScreenshot(m.screenshot);
            m.screenshot.clear();
        }
        SDL_RenderPresent(m.renderer);
        m.invalid = false;
        ++m.stats.presented;
        m.stats.sprites += sprites;
        if (m.stats.presented == 1) {
            // bench/startup.py times the start of the program up to this line.
            Log::Message("First frame presented: " + std::to_string(sprites) + " sprites");
        }
        // Swapping keeps the presented list without copying it and gives its storage back for the
        // next recording. `current` now holds the older frame, which is cleared below.
        std::swap(m.shown, m.current);
    }
    m.current.commands.clear();
    if (m.stats.frames % 60 == 0) {
        m.ForgetOldLines();
    }
}

// Loads the picture if needed, so the first call for a name can be slow. Nothing is returned for a
// picture that cannot be used.
std::optional<Vector2> SdlRenderer::TextureSize(const std::string& texture) {
    const Picture& p = _impl->GetPicture(texture);
    if (!p.texture) {
        return std::nullopt;
    }
    return Vector2(float(p.width), float(p.height));
}

// Sets the text as Draw would and takes the size of the result, so measure and drawing agree. No
// texture is made. The size does not depend on the alignment, so one alignment serves for all
// measures.
Vector2 SdlRenderer::MeasureText(const std::string& text, const std::string& font, float size,
                                 float wrapWidth) {
    Impl& m = *_impl;
    // An empty text is as high as one line and has no width. A text that cannot be rendered gets
    // the same measure.
    if (text.empty()) {
        return {0.0f, size};
    }
    TextKey key = m.KeyFor(text, font, size, wrapWidth, TextAlign::UpperLeft);
    auto it = m.measures.find(key);
    if (it != m.measures.end()) {
        return it->second;
    }
    Vector2 measured{0.0f, size};
    if (SDL_Surface* surface = m.Render(key)) {
        measured = {float(surface->w), float(surface->h)};
        SDL_FreeSurface(surface);
    }
    // The measure that finds 4096 entries empties the table and becomes its only entry, which
    // bounds the memory without tracking ages.
    if (m.measures.size() >= kMaxMeasures) {
        m.measures.clear();
    }
    m.measures.emplace(std::move(key), measured);
    return measured;
}

void SdlRenderer::SetAlwaysPresent(bool always) {
    _impl->alwaysPresent = always;
}

// Makes the next EndFrame present even an unchanged frame, for when the window's contents were
// lost. The mark stays until a frame is presented.
void SdlRenderer::Invalidate() {
    _impl->invalid = true;
}

// Taken at the next EndFrame, which it forces to present. A second request before that replaces
// the first, and an empty path cancels it.
void SdlRenderer::RequestScreenshot(std::filesystem::path file) {
    _impl->screenshot = std::move(file);
}

bool SdlRenderer::HasVsync() const {
    return _impl->vsync;
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_impl->renderer, &info) == 0 ? info.name : "?";
}

const RenderStats& SdlRenderer::Stats() const {
    return _impl->stats;
}

// Gives the pixels of the last presented frame, or nothing if they cannot be read. It paints from
// `shown`, so a frame being recorded is not disturbed, and it does not present, so the window
// keeps its picture.
std::vector<unsigned char> SdlRenderer::ReadLastFrame() {
    // The presented buffer cannot be read back, so the frame is painted again first.
    _impl->Paint(_impl->shown);
    int width = 0, height = 0;
    return _impl->ReadPixels(width, height);
}

}  // namespace tarn
