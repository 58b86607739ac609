#include "engine/backend/sdl/SdlPlatformServices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/services/DeviceLanguage.h"

namespace tarn {

bool SdlPlatformServices::OpenLink(const std::string& url) {
    const std::optional<std::string> link = OpenableLink(url);
    if (!link) {
        Log::Warning("Not opening \"" + url + "\": only web and mail links are opened");
        return false;
    }
    if (SDL_OpenURL(link->c_str()) != 0) {
        Log::Warning("The link \"" + *link + "\" cannot be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlPlatformServices::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("The clipboard cannot be set: ") + SDL_GetError());
    }
}

std::string SdlPlatformServices::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

std::string SdlPlatformServices::DeviceLanguage() {
    // The program's override (--lang) speaks first, then the desktop's preferred locales.
    std::string code;
    if (!tarn::DeviceLanguage::HasOverride()) {
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            if (locales[0].language != nullptr) {
                code = locales[0].language;
            }
            SDL_free(locales);
        }
    }
    if (code.empty()) {
        code = tarn::DeviceLanguage::IsoCode();
    }
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return code.empty() ? "en" : code;
}

void SdlPlatformServices::SetTextInputActive(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::string SdlPlatformServices::TakeTypedText() {
    return std::exchange(_typed, std::string());
}

}  // namespace tarn
