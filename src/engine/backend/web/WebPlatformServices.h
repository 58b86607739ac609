#pragma once

#include <string>

#include "engine/backend/PlatformServices.h"

namespace tarn {

// The browser as the program's host: a page has no environment and no program file (the
// assets are the packed folder the page's command line names), and the user's locale is the
// browser's first language.
class WebHostSystem : public IHostSystem {
  public:
    std::optional<std::string> Environment(std::string_view) const override { return std::nullopt; }
    std::filesystem::path ExecutablePath() const override { return {}; }
    std::string Locale() const override;
};

// The browser's services: links open in a new tab, sharing, the clipboard (the page keeps a copy,
// as a page may not read the system clipboard unasked), the browser's language, typed text. A page
// cannot end its program: a quit is left for the page's loop, which goes back to the main menu.
class WebPlatformServices : public IPlatformServices {
  public:
    bool OpenLink(const std::string& url) override;
    // The Web Share sheet where the browser has one.
    bool Share(const std::string& subject, const std::string& text) override;
    // The browser's download of the file (a level saved in the editor).
    void OfferDownload(const std::string& file) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override { return _clipboard; }
    // The --lang override, else the browser's first language, else "en".
    std::string DeviceLanguage() override;
    // The page fills the screen, or not: the browser grants it only shortly after a tap,
    // click or key, as when the settings' switch is pressed (asked at any other time, the
    // page stays as it is).
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override;
    void SetTextInputActive(bool active) override { _textInput = active; }
    std::string TakeTypedText() override;
    void RequestQuit() override { _quit = true; }
    bool QuitRequested() const override { return _quit; }
    void ClearQuit() { _quit = false; }

    // From the page: text typed while text entry is wanted.
    void Typed(const std::string& text);

  private:
    std::string _clipboard;
    std::string _typed;
    bool _textInput = false;
    bool _quit = false;
};

}  // namespace tarn
