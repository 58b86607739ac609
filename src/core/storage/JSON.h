#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tarn {

// A JSON document whose object members keep the order they were added in.
using JsonNode = nlohmann::ordered_json;

// Reading data files and the values in them.
class JSON {
  public:
    // The document in the file: an empty object when there is no file, or when it holds an
    // empty document or null. FileError when it cannot be read; FormatError naming the file,
    // line and column when it is not JSON.
    static JsonNode ParseDataFile(const std::filesystem::path& dataFile);

    // The whole text resource at `filePath` (under the asset root) as a document. FileError
    // when there is no such resource or it cannot be read; FormatError naming the file, line
    // and column when it is not JSON.
    static JsonNode ParseResource(std::string_view filePath);

    // The member of an object, or nullptr when the node is no object or has no such member.
    static const JsonNode* Member(const JsonNode& node, std::string_view name);

    // The text of a value: a string as it is, "null" for null, the compact JSON of anything
    // else, and the empty text for a missing member (nullptr).
    static std::string ValueText(const JsonNode* node);
};

}  // namespace tarn
