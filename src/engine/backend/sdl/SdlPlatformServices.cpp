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

std::optional<std::string> SdlPlatformServices::OpenableLink(const std::string& url) {
    std::string lower = url.substr(0, std::min<std::size_t>(url.size(), 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const bool schemeOk = lower.starts_with("https://") || lower.starts_with("http://") ||
                          lower.starts_with("mailto:");
    if (!schemeOk) {
        return std::nullopt;
    }
    // Letters, digits and the marks that give a link its parts pass as they are; everything
    // else (spaces, quotes, control characters, bytes of non-English letters) is written as
    // %XX, so the link reaches the browser or mail program as one word and means what it said.
    // A % that already starts an escape stays; a lone one is escaped itself.
    constexpr std::string_view kKept = "-._~:/?#[]@!$&()*+,;=";
    constexpr char kHex[] = "0123456789ABCDEF";
    auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        const bool escape =
            c == '%' && i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2]);
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alnum || kKept.find(char(c)) != std::string_view::npos || escape) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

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
