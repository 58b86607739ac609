#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/backend/PlatformServices.h"

namespace tarn {

// The desktop's services through SDL: links open in the user's programs (SDL_OpenURL, never a
// shell), the clipboard, the preferred language of the desktop, text entry.
class SdlPlatformServices : public IPlatformServices {
  public:
    // Only web and mail links are opened (OpenableLink, percent-encoded); anything else (a
    // file, a program) is refused.
    bool OpenLink(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    // The --lang override, else the first of the desktop's preferred locales, else "en".
    std::string DeviceLanguage() override;
    void SetTextInputActive(bool active) override;
    std::string TakeTypedText() override;
    void RequestQuit() override { _quitRequested = true; }
    void SetFullscreen(bool fullscreen) override {
        if (_setFullscreen) {
            _setFullscreen(fullscreen);
        }
    }
    bool IsFullscreen() const override { return _isFullscreen && _isFullscreen(); }
    // The window that the two above act on.
    void SetWindow(std::function<void(bool)> setFullscreen, std::function<bool()> isFullscreen) {
        _setFullscreen = std::move(setFullscreen);
        _isFullscreen = std::move(isFullscreen);
    }
    bool QuitRequested() const override { return _quitRequested; }

    // Called by the window with composed text the user typed.
    void AddTypedText(const char* utf8) { _typed += utf8; }

  private:
    std::string _typed;
    bool _quitRequested = false;
    std::function<void(bool)> _setFullscreen;
    std::function<bool()> _isFullscreen;
};

}  // namespace tarn
