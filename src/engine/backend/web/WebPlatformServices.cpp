/*
 * Passes the engine's requests for browser services on to the page's script functions, whose
 * answers come back as numbers with 0 for no. Clipboard text and typed text are also held here, so
 * that the engine can read them without asking the page.
 */
#include "engine/backend/web/WebPlatformServices.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/services/DeviceLanguage.h"

extern "C" {
// WebBridge.js
int tw_open_link(const char* url);
int tw_share(const char* subject, const char* text);
void tw_download(const char* file);
void tw_set_clipboard(const char* text);
void tw_set_fullscreen(int on);
int tw_is_fullscreen();
// The browser's first language ("de-DE"), written into `out`; its length.
int tw_language(char* out, int size);
}

namespace tarn {

bool WebPlatformServices::OpenLink(const std::string& url) {
    const std::optional<std::string> link = OpenableLink(url);
    if (!link) {
        Log::Warning("Not opening \"" + url + "\": only web and mail links are opened");
        return false;
    }
    // What is opened is the link the check returned, not the text the caller gave.
    if (tw_open_link(link->c_str()) == 0) {
        Log::Warning("The link \"" + *link + "\" cannot be opened: the browser blocked it");
        return false;
    }
    return true;
}

bool WebPlatformServices::Share(const std::string& subject, const std::string& text) {
    return tw_share(subject.c_str(), text.c_str()) != 0;
}

void WebPlatformServices::OfferDownload(const std::string& file) {
    tw_download(file.c_str());
}

void WebPlatformServices::SetClipboardText(const std::string& text) {
    _clipboard = text;
    tw_set_clipboard(text.c_str());
}

std::string WebHostSystem::Locale() const {
    char buffer[64];
    const int length = tw_language(buffer, sizeof buffer);
    // The text is cut by the reported length, limited to 0 to 63 to stay within the buffer:
    // "de-DE" gives 5 characters, a negative length an empty locale.
    return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, 63)));
}

std::string WebPlatformServices::DeviceLanguage() {
    // The namespace is needed: inside this method the bare name would mean the method itself.
    const std::string code = tarn::DeviceLanguage::IsoCode();
    return code.empty() ? "en" : code;
}

void WebPlatformServices::SetFullscreen(bool fullscreen) {
    tw_set_fullscreen(fullscreen ? 1 : 0);
}

bool WebPlatformServices::IsFullscreen() const {
    return tw_is_fullscreen() != 0;
}

std::string WebPlatformServices::TakeTypedText() {
    return std::exchange(_typed, std::string());
}

void WebPlatformServices::Typed(const std::string& text) {
    // Text that arrives while entry is off is dropped; what was gathered before stays until it is
    // taken.
    if (_textInput) {
        _typed += text;
    }
}

}  // namespace tarn
