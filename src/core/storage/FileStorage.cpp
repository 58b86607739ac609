/*
 * Holds one JSON object in memory and moves it to and from a single file: Load swaps in a parsed
 * document, the save methods edit the root, and Save writes the whole tree back. Scalars reach the
 * root through SetMember, while the date helpers work on the node the caller passes, so they serve
 * nested objects too. ParseType gives the dictionary templates in the header the enum they switch
 * on.
 */
#include "core/storage/FileStorage.h"

#include "engine/services/Culture.h"
#include "engine/services/Files.h"

namespace tarn {

FileStorage::FileStorage(std::string_view filePath)
    : _filePath(Files::InDataFolder(filePath).string()) {}

void FileStorage::Load() {
    // Parsed into a local, so a parse error or the object check below throws before _rootNode is
    // touched.
    JsonNode node = JSON::ParseDataFile(_filePath);
    if (!node.is_object()) {
        throw FormatError(_filePath + ": the document must be a JSON object, not " +
                          std::string(node.type_name()));
    }
    _rootNode = std::move(node);
}

void FileStorage::Save() {
    std::string text;
    try {
        // dump() throws on invalid UTF-8, and the text is complete before WriteText runs, so this
        // failure leaves the file alone.
        text = _rootNode.dump();
    } catch (const JsonNode::type_error& e) {
        throw FormatError(_filePath + " not written: a text in it is not UTF-8 (" +
                          std::string(e.what()) + ")");
    }
    Files::WriteText(_filePath, text);
}

bool FileStorage::IsExists() const {
    return Files::Exists(_filePath);
}

void FileStorage::RemoveFile() {
    Files::Delete(_filePath);
}

void FileStorage::Clear() {
    // Names are copied first because erasing during the loop would invalidate its iterators.
    std::vector<std::string> members;
    for (const auto& [name, value] : _rootNode.items()) {
        members.push_back(name);
    }
    for (const std::string& name : members) {
        _rootNode.erase(name);
    }
}

void FileStorage::SetMember(std::string_view nodeId, JsonNode value) {
    _rootNode[std::string(nodeId)] = std::move(value);
}

void FileStorage::SaveValue(std::string_view nodeId, std::string_view value) {
    SetMember(nodeId, std::string(value));
}

void FileStorage::SaveInt(std::string_view nodeId, std::int32_t value) {
    SetMember(nodeId, value);
}

void FileStorage::SaveBool(std::string_view nodeId, bool value) {
    SetMember(nodeId, value);
}

void FileStorage::SaveDateTimeNode(JsonNode& rootNode, std::string_view nodeId,
                                   const DateTime& value) {
    rootNode[std::string(nodeId)] = Culture::Invariant().FormatDateTime(value, DateTimeFormat);
}

DateTime FileStorage::GetDateTimeValue(const JsonNode& rootNode, std::string_view nodeId) {
    // A missing member and "" both give empty text, hence the current time; a JSON null gives
    // "null" and goes on to the parser.
    const std::string text = JSON::ValueText(JSON::Member(rootNode, nodeId));
    if (text.empty()) {
        return DateTime::Now();
    }
    std::optional<DateTime> value = Culture::Invariant().ParseDateTimeExact(text, DateTimeFormat);
    if (!value) {
        throw FormatError("not an ISO 8601 date (2024-03-05T14:07:09.0000000): \"" + text + "\"");
    }
    return *value;
}

FileStorage::StoredType FileStorage::ParseType(std::string_view type) {
    if (type == IntType) {
        return StoredType::Int;
    }
    if (type == FloatType) {
        return StoredType::Float;
    }
    // Any other name, including the empty text of a missing type member, reads as String.
    return StoredType::String;
}

}  // namespace tarn
