#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/null/NullRenderer.h"

struct SDL_Window;

namespace tarn {

// Counts of what the window showed, for the log and the benchmarks.
struct RenderStats {
    long long frames = 0;     // frames the engine drew
    long long presented = 0;  // frames that reached the window (the others looked the same)
    long long sprites = 0;    // sprites of the frames that reached the window
    int lastSprites = 0;      // sprites of the latest frame drawn
};

// The window's renderer. A frame is first written down as a list of draws; at its end the
// list is compared with the last one shown, and only a frame that looks different is drawn
// and presented (an idle screen costs almost nothing). Pictures keep their pixels sharp when
// scaled (nearest neighbour); texts are set in DejaVu Sans (or a font of the assets) through
// SDL_ttf, and the rendered lines are kept for as long as they are drawn.
class SdlRenderer : public IRenderer {
  public:
    // The default font: DejaVu Sans of the fonts-dejavu-core package.
    static constexpr const char* kDefaultFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // A renderer for the window; nullptr (and the reason in `error`) when none can be made.
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool vsync, std::string& error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int TargetWidth() const override;
    int TargetHeight() const override;
    void BeginFrame(const Color& clear) override;
    void DrawSprite(const SpriteDraw& sprite) override;
    void FillRect(const RectDraw& rect) override;
    void DrawText(const TextDraw& text) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void EndFrame() override;
    std::optional<Vector2> TextureSize(const std::string& texture) override;
    Vector2 MeasureText(const std::string& text, const std::string& font, float size,
                        float wrapWidth) override;

    // Present every frame, changed or not (off by default).
    void SetAlwaysPresent(bool always);
    // The next frame is drawn and presented even if it looks like the last one (the window
    // was uncovered or resized).
    void Invalidate();
    // Saves the next frame that is ended as a PNG picture.
    void RequestScreenshot(std::filesystem::path file);
    // Whether a present of this renderer waits for the display (vertical sync).
    bool HasVsync() const;
    // The SDL render driver in use ("opengl", "software", ...).
    std::string DriverName() const;
    const RenderStats& Stats() const;
    // Reads the frame last drawn back from the window (for tests): RGBA bytes, row by row
    // from the top. Only valid right after a frame that was presented.
    std::vector<unsigned char> ReadLastFrame();

  private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace tarn
