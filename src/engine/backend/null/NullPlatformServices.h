#pragma once

#include <string>
#include <vector>

#include "engine/backend/PlatformServices.h"

namespace tarn {

// Platform services that only write down what was asked of them.
class NullPlatformServices : public IPlatformServices {
  public:
    bool OpenLink(const std::string& url) override;
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    std::string ClipboardText() override { return _clipboard; }
    std::string DeviceLanguage() override { return _language; }
    void SetTextInputActive(bool active) override { _textInputActive = active; }
    void RequestQuit() override { _quitRequested = true; }
    bool QuitRequested() const override { return _quitRequested; }

    void SetDeviceLanguage(std::string language) { _language = std::move(language); }
    // Whether OpenLink reports success (a machine with no browser reports failure).
    void SetLinksOpen(bool open) { _linksOpen = open; }
    void ClearQuitRequest() { _quitRequested = false; }
    const std::vector<std::string>& OpenedLinks() const { return _links; }
    bool TextInputActive() const { return _textInputActive; }

  private:
    std::vector<std::string> _links;
    std::string _clipboard;
    std::string _language = "en";
    bool _quitRequested = false;
    bool _linksOpen = true;
    bool _textInputActive = false;
};

}  // namespace tarn
