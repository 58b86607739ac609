#include "core/utils/ResourceFileUtils.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Files.h"

namespace tarn {

std::string ResourceFileUtils::ParseFile(const std::string& filePath) {
    std::optional<std::string> text = Resources::LoadText(filePath);
    if (!text) {
        Log::Error("Not found file by path: " + filePath);
        return {};
    }
    return *text;
}

void ResourceFileUtils::SaveToFile(const std::string& filePath, const std::string& data) {
    // Whole or not at all, and never through a link; a FileError says why it failed.
    Files::WriteText(filePath, data);
}

}  // namespace tarn
