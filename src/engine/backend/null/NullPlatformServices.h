#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/backend/PlatformServices.h"

namespace tarn {

// Platform services that only write down what was asked of them.
class NullPlatformServices : public IPlatformServices {
  public:
    bool OpenLink(const std::string& url) override;
    void OfferDownload(const std::string& file) override { _downloads.push_back(file); }
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    std::string ClipboardText() override { return _clipboard; }
    // The language set by SetDeviceLanguage, else the one the environment names, else "en".
    std::string DeviceLanguage() override;
    void SetTextInputActive(bool active) override { _textInputActive = active; }
    std::string TakeTypedText() override { return std::exchange(_typed, std::string()); }
    // The headless "window" only remembers whether it was asked to fill the screen.
    void SetFullscreen(bool fullscreen) override { _fullscreen = fullscreen; }
    bool IsFullscreen() const override { return _fullscreen; }
    void RequestQuit() override { _quitRequested = true; }
    bool QuitRequested() const override { return _quitRequested; }

    void SetDeviceLanguage(std::string language) { _language = std::move(language); }
    // Text as the user would type it (handed to the engine at the next frame).
    void TypeText(const std::string& text) { _typed += text; }
    // Whether OpenLink reports success (a machine with no browser reports failure).
    void SetLinksOpen(bool open) { _linksOpen = open; }
    void ClearQuitRequest() { _quitRequested = false; }
    const std::vector<std::string>& OpenedLinks() const { return _links; }
    const std::vector<std::string>& OfferedDownloads() const { return _downloads; }
    bool TextInputActive() const { return _textInputActive; }

  private:
    std::vector<std::string> _links;
    std::vector<std::string> _downloads;
    std::string _clipboard;
    std::string _typed;
    std::string _language;
    bool _quitRequested = false;
    bool _fullscreen = false;
    bool _linksOpen = true;
    bool _textInputActive = false;
};

}  // namespace tarn
