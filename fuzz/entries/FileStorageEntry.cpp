/*
 * Puts arbitrary bytes on disk as a storage file and checks that whatever can be read from it
 * survives being written and read again. The entry sets up an emptied data folder, loads the file,
 * tries each root member as four kinds of dictionary and as a date, then saves and reloads the
 * whole document. A documented refusal ends that check quietly, while a value that reads but does
 * not come back the same is thrown as a Finding. The folder override is shared by the process, so
 * its guard is created before any storage.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "FuzzEntries.h"
#include "core/storage/FileStorage.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"

namespace tarn::fuzz {

namespace {

constexpr const char* kName = "records.json";

class ScopedScratchDataFolder {
  public:
    ScopedScratchDataFolder() : _folder(ScratchFolder() / "data") {
        // Empties the folder first, so files left by the previous input cannot affect this one.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        SetDataFolderOverride(_folder);
    }
    ~ScopedScratchDataFolder() { SetDataFolderOverride({}); }
    ScopedScratchDataFolder(const ScopedScratchDataFolder&) = delete;
    ScopedScratchDataFolder& operator=(const ScopedScratchDataFolder&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

  private:
    std::filesystem::path _folder;
};

template <class V>
bool SameValue(const V& a, const V& b) {
    if constexpr (std::is_floating_point_v<V>) {
        // NaN is unequal to itself, so without the second test a NaN that came back as NaN would
        // count as a difference.
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

template <class Map>
bool SameMaps(const Map& a, const Map& b) {
    // The size test must come first: std::equal takes no end for the second range and would run
    // past a shorter `b`.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && SameValue(x.second, y.second);
           });
}

// A dictionary read from `member`, written to a second storage and read back from it.
template <class Map>
void CheckDictionary(FileStorage& storage, const std::string& member) {
    Map read;
    try {
        storage.LoadDictionary(member, read);
    } catch (const StorageError&) {
        // Each member is tried as every kind, so being refused as one of them is an expected
        // outcome.
        return;
    }
    FileStorage copy("copy.json");
    copy.SaveDictionary(member, read, false);
    Map again;
    try {
        copy.LoadDictionary(member, again);
    } catch (const StorageError& e) {
        throw Finding("a dictionary that was read cannot be read after writing: " +
                      std::string(e.what()));
    }
    Expect(SameMaps(again, read), "a dictionary reads back different: " + member);
}

void CheckDate(const JsonNode& root, const std::string& member) {
    const JsonNode* node = JSON::Member(root, member);
    if (node == nullptr || JSON::ValueText(node).empty()) {
        return;
    }
    DateTime value;
    try {
        value = FileStorage::GetDateTimeValue(root, member);
    } catch (const FormatError&) {
        return;
    }
    Expect(value.IsValid(), "an impossible date was read: " + value.ToString());
    // The round trip happens in a separate in-memory node, leaving the loaded document as it was.
    JsonNode scratch = JsonNode::object();
    FileStorage::SaveDateTimeNode(scratch, "date", value);
    DateTime again;
    try {
        again = FileStorage::GetDateTimeValue(scratch, "date");
    } catch (const FormatError& e) {
        throw Finding("a date that was read cannot be read after writing: " +
                      std::string(e.what()));
    }
    // Local dates pass through the machine's zone rules, which need not be one to one.
    Expect(value.kind != DateTimeKind::Unspecified || again == value,
           "a date reads back different: " + value.ToString());
}

}  // namespace

void FileStorageEntry(std::string_view input) {
    ScopedScratchDataFolder data;
    {
        // The enclosing block closes the stream, so the bytes are flushed before the storage opens
        // the file.
        std::ofstream out(data.Folder() / kName, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    FileStorage storage(kName);
    try {
        storage.Load();
    } catch (const FormatError& e) {
        Expect(std::string(e.what()).find(storage.FilePath()) != std::string::npos,
               "a load error does not name the file: " + std::string(e.what()));
        return;
    }

    const JsonNode& root = storage.GetRootNode();
    for (const auto& [member, value] : root.items()) {
        CheckDictionary<std::map<std::int32_t, std::string>>(storage, member);
        CheckDictionary<std::map<std::string, std::string>>(storage, member);
        CheckDictionary<std::map<std::string, std::int32_t>>(storage, member);
        CheckDictionary<std::map<std::int32_t, float>>(storage, member);
        CheckDate(root, member);
    }

    // What was loaded saves and loads back as it was.
    const JsonNode before = root;
    try {
        storage.Save();
    } catch (const StorageError& e) {
        throw Finding(std::string("a loaded document cannot be saved: ") + e.what());
    }
    // A second storage object makes the comparison rest on what reached the disk, not on what the
    // first still holds in memory.
    FileStorage reloaded(kName);
    try {
        reloaded.Load();
    } catch (const StorageError& e) {
        throw Finding(std::string("a saved document cannot be loaded: ") + e.what());
    }
    Expect(reloaded.GetRootNode() == before, "a saved document loads back different");
}

}  // namespace tarn::fuzz
