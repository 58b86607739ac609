#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Errors.h"
#include "core/storage/JSON.h"
#include "core/storage/TextForms.h"
#include "engine/base/DateTime.h"

namespace tarn {

// A JSON document kept in one file of the data folder. Plain values are members of the root
// object; a dictionary is stored as a record that names its key and value types:
//   {"keyType":"int","valueType":"string","data":[{"key":"1","value":"x"}]}
// Only Save (and SaveDictionary with flash) write the file, replacing it as a whole,
// atomically; every other change stays in memory until then. Nothing here logs: file errors
// (FileError), malformed files and values (FormatError) and the conversion errors are raised to
// the caller, and the document keeps the changes made before the error.
class FileStorage {
  public:
    static constexpr std::string_view StringType = "string";
    static constexpr std::string_view IntType = "int";
    static constexpr std::string_view FloatType = "float";
    static constexpr std::string_view DictionaryKeyTypeKey = "keyType";
    static constexpr std::string_view DictionaryValueTypeKey = "valueType";
    static constexpr std::string_view DictionaryDataKey = "data";
    static constexpr std::string_view DictionaryKeyKey = "key";
    static constexpr std::string_view DictionaryValueKey = "value";
    // ISO 8601: 2024-03-05T14:07:09.0000000+03:00 (no zone for dates of unspecified zone, "Z"
    // for universal time).
    static constexpr std::string_view DateTimeFormat = "O";

    // The types a stored dictionary names.
    enum class StoredType { Int, Float, String };

    // `filePath` is a file name in the data folder; a name that would lead out of it (empty,
    // "." or "..", or with "/" or "\") is refused with a FileError. Touches no file.
    explicit FileStorage(std::string_view filePath);

    const std::string& FilePath() const { return _filePath; }

    // Replaces the document with the file's; a missing file loads as an empty object. A file
    // whose document is not an object is a FormatError, and the document stays as it was.
    void Load();
    void Save();
    bool IsExists() const;
    // Deletes the file (none is fine); the document in memory stays.
    void RemoveFile();

    JsonNode& GetRootNode() { return _rootNode; }
    const JsonNode& GetRootNode() const { return _rootNode; }
    // Removes every member of the root; the file is untouched until Save.
    void Clear();

    // Set a root member, replacing one of that name in its place.
    void SaveValue(std::string_view nodeId, std::string_view value);
    void SaveInt(std::string_view nodeId, std::int32_t value);
    void SaveBool(std::string_view nodeId, bool value);

    // A date as ISO 8601 text in member nodeId of `rootNode` (the root or an object below).
    static void SaveDateTimeNode(JsonNode& rootNode, std::string_view nodeId,
                                 const DateTime& value);
    // The date in member nodeId of `rootNode`: the current local time when the member is
    // missing or empty; Local time for a text with "Z" or an offset, Unspecified for one
    // without; FormatError for any text not in the ISO 8601 form.
    static DateTime GetDateTimeValue(const JsonNode& rootNode, std::string_view nodeId);

    // Replaces root member nodeId with the dictionary's record, which moves to the end of the
    // root; with flash the file is saved. AbsentValueError for a pair with an absent value.
    template <class Map>
    void SaveDictionary(std::string_view nodeId, const Map& dictionary, bool flash);
    // Adds the stored pairs of member noteId to result and returns it; a missing or null member
    // leaves it as it was. The stored type names decide how texts are read, and the map's own
    // types must match them (CastError); DuplicateKeyError for a key already in result.
    template <class Map>
    Map& LoadDictionary(std::string_view noteId, Map& result);

    static StoredType ParseType(std::string_view type);
    template <class T>
    static std::string_view TypeRepresentation();
    template <class TV>
    static TV Parse(std::string_view value, StoredType type);

  private:
    void SetMember(std::string_view nodeId, JsonNode value);

    std::string _filePath;
    JsonNode _rootNode = JsonNode::object();
};

template <class T>
std::string_view FileStorage::TypeRepresentation() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return IntType;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatType;
    } else {
        return StringType;
    }
}

template <class TV>
TV FileStorage::Parse(std::string_view value, StoredType type) {
    auto mismatch = [&](std::string_view stored) {
        return CastError("a stored " + std::string(stored) + " cannot be read as this type: \"" +
                         std::string(value) + "\"");
    };
    switch (type) {
        case StoredType::Int: {
            std::int32_t number = TextForms::ParseInt32(value);
            if constexpr (std::is_same_v<TV, std::int32_t>) {
                return number;
            } else {
                throw mismatch(IntType);
            }
        }
        case StoredType::Float: {
            float number = TextForms::ParseFloat(value);
            if constexpr (std::is_same_v<TV, float>) {
                return number;
            } else {
                throw mismatch(FloatType);
            }
        }
        case StoredType::String:
            break;
    }
    if constexpr (std::is_same_v<TV, std::string> || (std::is_constructible_v<TV, std::string> &&
                                                      !std::is_same_v<TV, std::string_view>)) {
        return TV(std::string(value));
    } else {
        throw mismatch(StringType);
    }
}

template <class Map>
void FileStorage::SaveDictionary(std::string_view nodeId, const Map& dictionary, bool flash) {
    using TK = typename Map::key_type;
    using TV = typename Map::mapped_type;
    JsonNode record = JsonNode::object();
    record[std::string(DictionaryKeyTypeKey)] = TypeRepresentation<TK>();
    record[std::string(DictionaryValueTypeKey)] = TypeRepresentation<TV>();
    JsonNode& data = record[std::string(DictionaryDataKey)] = JsonNode::array();
    for (const auto& [key, value] : dictionary) {
        std::optional<std::string> valueText = TextForms::ToText(value);
        if (!valueText) {
            throw AbsentValueError("dictionary \"" + std::string(nodeId) +
                                   "\" has a pair with an absent value, key \"" +
                                   TextForms::ToText(key).value_or("") + "\"");
        }
        JsonNode pair = JsonNode::object();
        pair[std::string(DictionaryKeyKey)] = TextForms::ToText(key).value_or("");
        pair[std::string(DictionaryValueKey)] = *valueText;
        data.push_back(std::move(pair));
    }
    _rootNode.erase(std::string(nodeId));
    _rootNode[std::string(nodeId)] = std::move(record);
    if (flash) {
        Save();
    }
}

template <class Map>
Map& FileStorage::LoadDictionary(std::string_view noteId, Map& result) {
    using TK = typename Map::key_type;
    using TV = typename Map::mapped_type;
    const JsonNode* record = JSON::Member(_rootNode, noteId);
    if (record == nullptr || record->is_null()) {
        return result;
    }
    if (!record->is_object()) {
        throw FormatError("member \"" + std::string(noteId) + "\" of " + _filePath +
                          " is not a dictionary record");
    }
    const StoredType keyType =
        ParseType(JSON::ValueText(JSON::Member(*record, DictionaryKeyTypeKey)));
    const StoredType valueType =
        ParseType(JSON::ValueText(JSON::Member(*record, DictionaryValueTypeKey)));
    const JsonNode* data = JSON::Member(*record, DictionaryDataKey);
    if (data == nullptr || data->is_null()) {
        return result;
    }
    if (!data->is_array()) {
        throw FormatError("the data of dictionary \"" + std::string(noteId) + "\" in " + _filePath +
                          " is not an array");
    }
    for (const JsonNode& element : *data) {
        const std::string keyText = JSON::ValueText(JSON::Member(element, DictionaryKeyKey));
        TK key = Parse<TK>(keyText, keyType);
        TV value = Parse<TV>(JSON::ValueText(JSON::Member(element, DictionaryValueKey)), valueType);
        if (!result.emplace(std::move(key), std::move(value)).second) {
            throw DuplicateKeyError("dictionary \"" + std::string(noteId) + "\" in " + _filePath +
                                    " holds the key \"" + keyText + "\" twice");
        }
    }
    return result;
}

}  // namespace tarn
