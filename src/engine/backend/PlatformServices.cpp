#include "engine/backend/PlatformServices.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tarn {

std::optional<std::string> IPlatformServices::OpenableLink(const std::string& url) {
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

}  // namespace tarn
