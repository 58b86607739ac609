/*
 * Turns files and text resources into JSON trees and reads single values out of them. Both parse
 * functions rethrow the reader's JsonTextError as FormatError, so callers handle one error type
 * for bad text. Member and ValueText are made to be chained: a failed lookup passes on as nullptr
 * and ends as empty text.
 */
#include "core/storage/JSON.h"

#include "core/Errors.h"
#include "engine/base/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/services/Files.h"

namespace tarn {

JsonNode JSON::ParseDataFile(const std::filesystem::path& dataFile) {
    std::string text = Files::ReadText(dataFile).value_or("{}");
    // Blank text is not valid JSON, so it is caught before the reader would reject it.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return JsonNode::object();
    }
    JsonNode node;
    try {
        node = ReadJson<JsonNode>(text, dataFile.string());
    } catch (const JsonTextError& e) {
        throw FormatError(e.what());
    }
    if (node.is_null()) {
        return JsonNode::object();
    }
    return node;
}

JsonNode JSON::ParseResource(std::string_view filePath) {
    std::optional<std::string> text = Resources::LoadText(filePath);
    if (!text) {
        throw FileError(std::filesystem::path(filePath),
                        std::make_error_code(std::errc::no_such_file_or_directory),
                        std::string(filePath) + ": no such text resource under " +
                            Resources::AssetRoot().string());
    }
    try {
        // The located path only labels errors; the resource name stands in when there is none.
        return ReadJson<JsonNode>(*text, Resources::Locate(filePath).value_or(filePath).string());
    } catch (const JsonTextError& e) {
        throw FormatError(e.what());
    }
}

const JsonNode* JSON::Member(const JsonNode& node, std::string_view name) {
    if (!node.is_object()) {
        return nullptr;
    }
    auto it = node.find(std::string(name));
    // The pointer leads into node itself, so it must not outlive node or a change to its members.
    return it == node.end() ? nullptr : &*it;
}

std::string JSON::ValueText(const JsonNode* node) {
    if (node == nullptr) {
        return "";
    }
    if (node->is_string()) {
        return node->get<std::string>();
    }
    // Invalid UTF-8 is replaced instead of throwing, unlike in FileStorage::Save.
    return node->dump(-1, ' ', false, JsonNode::error_handler_t::replace);
}

}  // namespace tarn
