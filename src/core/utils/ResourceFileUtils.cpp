#include "core/utils/ResourceFileUtils.h"

#include <fstream>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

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
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out << data;
    out.close();
    if (!out) {
        throw std::runtime_error("Cannot write file: " + filePath);
    }
}

}  // namespace tarn
