#include "engine/backend/null/NullPlatformServices.h"

namespace tarn {

bool NullPlatformServices::OpenLink(const std::string& url) {
    _links.push_back(url);
    return _linksOpen;
}

}  // namespace tarn
