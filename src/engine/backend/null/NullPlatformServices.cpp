/*
 * Writes down links instead of opening them, and picks the language to report.
 */
#include "engine/backend/null/NullPlatformServices.h"

#include "engine/services/DeviceLanguage.h"

namespace tarn {

bool NullPlatformServices::OpenLink(const std::string& url) {
    _links.push_back(url);
    return _linksOpen;
}

std::string NullPlatformServices::DeviceLanguage() {
    if (!_language.empty()) {
        return _language;
    }
    // Inside this method the bare name would mean the method itself.
    std::string code = tarn::DeviceLanguage::IsoCode();
    return code.empty() ? "en" : code;
}

}  // namespace tarn
