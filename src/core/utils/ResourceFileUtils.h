#pragma once

#include <string>

namespace tarn {

// Whole-text access to text resources and plain files.
class ResourceFileUtils {
  public:
    // The text of the text resource at `filePath` ("Map/map1"); when there is none, logs
    // "Not found file by path: " and the path, and returns "".
    static std::string ParseFile(const std::string& filePath);
    // Writes `data` to the file at `filePath`, creating or replacing it; a file that cannot
    // be written raises std::runtime_error.
    static void SaveToFile(const std::string& filePath, const std::string& data);
};

}  // namespace tarn
