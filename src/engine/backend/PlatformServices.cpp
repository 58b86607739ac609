#include "engine/backend/PlatformServices.h"

#include <algorithm>
#include <cctype>

namespace tarn {

bool IPlatformServices::IsOpenableLink(const std::string& url) {
    std::string lower = url.substr(0, std::min<std::size_t>(url.size(), 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    bool schemeOk = lower.starts_with("https://") || lower.starts_with("http://") ||
                    lower.starts_with("mailto:");
    // A link is one word of printable characters.
    bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7f; });
    return schemeOk && printable;
}

}  // namespace tarn
