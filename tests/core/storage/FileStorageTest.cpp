/*
 * Checks a JSON document that lives in memory and reaches its file only through Save, or through
 * SaveDictionary when its last argument is true. Each test works in a scoped data folder under the
 * English culture, because numbers in dictionary records follow the current culture, and compares
 * either the exact file text or the root node. Load replaces the document only after the file has
 * been read and accepted, and a failed Save leaves the previous file in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/storage/FileStorage.h"
#include "engine/services/Culture.h"
#include "engine/services/Files.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

using IntToText = std::map<int, std::string>;

class FileStorageTest : public ::testing::Test {
  protected:
    std::string FileText(const std::string& name = "save.json") const {
        return Files::ReadText(_data.Path() / name).value_or("<no file>");
    }
    void WriteFile(const std::string& text, const std::string& name = "save.json") const {
        // Binary mode keeps line breaks exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete when this returns.
        std::ofstream(_data.Path() / name, std::ios::binary) << text;
    }

    test::ScopedDataFolder _data;
    // Pins the decimal point for the exact texts below; a test that needs another culture nests
    // its own ScopedCulture.
    ScopedCulture _culture{*Culture::ForLanguage("en")};
};

TEST_F(FileStorageTest, ANewStorageHasNoFileUntilSaved) {
    FileStorage storage("save.json");
    EXPECT_EQ(storage.FilePath(), _data.Path().string() + "/save.json");
    EXPECT_FALSE(storage.IsExists());
    // Loading without a file is not an error: it gives an empty object and creates nothing on
    // disk.
    storage.Load();
    EXPECT_EQ(storage.GetRootNode(), JsonNode::object());
    EXPECT_TRUE(_data.Names().empty());
    storage.Save();
    EXPECT_TRUE(storage.IsExists());
    EXPECT_EQ(FileText(), "{}");
}

TEST_F(FileStorageTest, PlainValuesAreRootMembers) {
    FileStorage storage("save.json");
    storage.SaveInt("coins", 3);
    storage.SaveValue("name", "Tarn \"the\" bold");
    storage.SaveBool("music", false);
    storage.SaveInt("coins", 5);  // replaced where it stands
    storage.Save();
    EXPECT_EQ(FileText(), R"({"coins":5,"name":"Tarn \"the\" bold","music":false})");

    FileStorage reread("save.json");
    reread.Load();
    EXPECT_EQ(reread.GetRootNode(), storage.GetRootNode());
    EXPECT_EQ(reread.GetRootNode()["coins"], 5);
}

TEST_F(FileStorageTest, DictionaryRecordLayout) {
    FileStorage storage("save.json");
    storage.SaveInt("first", 1);
    storage.SaveDictionary("names", IntToText{{1, "x"}, {2, "y"}}, false);
    storage.SaveInt("last", 2);
    EXPECT_TRUE(_data.Names().empty());  // not written without flash
    storage.SaveDictionary("names", IntToText{{1, "x"}, {2, "y"}}, true);  // moves to the end
    // Keys and values are both stored as text, with the type names beside them telling the loader
    // how to read them. The pairs form a list rather than a JSON object, so a file can hold the
    // same key twice.
    EXPECT_EQ(FileText(), R"({"first":1,"last":2,"names":{"keyType":"int","valueType":"string",)"
                          R"("data":[{"key":"1","value":"x"},{"key":"2","value":"y"}]}})");

    // 0.5 and 0.25 are exact in binary, so their text is short and involves no rounding.
    storage.SaveDictionary("volumes", std::map<std::string, float>{{"music", 0.5f}}, false);
    storage.SaveDictionary("flags", std::map<bool, double>{{true, 0.25}}, false);
    const JsonNode& root = storage.GetRootNode();
    EXPECT_EQ(root["volumes"]["keyType"], "string");
    EXPECT_EQ(root["volumes"]["valueType"], "float");
    EXPECT_EQ(root["volumes"]["data"][0]["value"], "0.5");
    EXPECT_EQ(root["flags"]["data"][0], (JsonNode{{"key", "True"}, {"value", "0.25"}}));

    std::map<int, std::optional<std::string>> withAbsent{{1, "x"}, {2, std::nullopt}};
    EXPECT_THROW(storage.SaveDictionary("absent", withAbsent, false), AbsentValueError);
}

TEST_F(FileStorageTest, LoadDictionaryAddsTheStoredPairs) {
    // Written by hand because some of these records cannot come from saving a std::map, such as
    // "twice" with its repeated key, or "untyped" without type names.
    WriteFile(
        R"({"names":{"keyType":"int","valueType":"string","data":[)"
        R"({"key":"1","value":"x"},{"key":"2","value":"y"}]},)"
        R"("twice":{"keyType":"int","valueType":"string","data":[)"
        R"({"key":"1","value":"x"},{"key":"1","value":"z"}]},)"
        R"("untyped":{"data":[{"key":"k","value":"v"}]},)"
        R"("volumes":{"keyType":"string","valueType":"float","data":[{"key":"m","value":"0.75"}]},)"
        R"("nothing":null,"plain":"text"})");
    FileStorage storage("save.json");
    storage.Load();

    IntToText kept{{7, "seven"}};
    // The caller's own map is returned by reference, and a missing or null record leaves it as it
    // was. Stored pairs are added to what the map already holds, so 7 is still there after "names"
    // is loaded.
    EXPECT_EQ(&storage.LoadDictionary("missing", kept), &kept);
    EXPECT_EQ(storage.LoadDictionary("nothing", kept), (IntToText{{7, "seven"}}));
    EXPECT_EQ(storage.LoadDictionary("names", kept), (IntToText{{7, "seven"}, {1, "x"}, {2, "y"}}));

    IntToText twice;
    EXPECT_THROW(storage.LoadDictionary("twice", twice), DuplicateKeyError);
    // Pairs are added one by one, so the pair before the duplicate stays in the caller's map after
    // the error.
    EXPECT_EQ(twice, (IntToText{{1, "x"}}));

    // Missing type names read as text.
    std::map<std::string, std::string> untyped;
    EXPECT_EQ(storage.LoadDictionary("untyped", untyped),
              (std::map<std::string, std::string>{{"k", "v"}}));
    std::map<std::string, float> volumes;
    EXPECT_EQ(storage.LoadDictionary("volumes", volumes),
              (std::map<std::string, float>{{"m", 0.75f}}));

    // The stored types decide: the caller's must match them.
    std::map<std::string, std::string> textKeys;
    EXPECT_THROW(storage.LoadDictionary("names", textKeys), CastError);
    std::map<int, int> intValues;
    EXPECT_THROW(storage.LoadDictionary("names", intValues), CastError);
    EXPECT_THROW(storage.LoadDictionary("plain", kept), FormatError);
}

TEST_F(FileStorageTest, FloatDictionariesFollowTheCurrentNumberFormat) {
    // Under this culture 0.5 is written as "0,5". The second storage loads while the culture is
    // still in force, so writer and reader agree on the decimal mark.
    ScopedCulture russian(*Culture::ForLanguage("ru"));
    FileStorage storage("save.json");
    storage.SaveDictionary("volumes", std::map<int, float>{{1, 0.5f}}, true);
    EXPECT_NE(FileText().find(R"({"key":"1","value":"0,5"})"), std::string::npos) << FileText();
    FileStorage reread("save.json");
    reread.Load();
    std::map<int, float> volumes;
    EXPECT_EQ(reread.LoadDictionary("volumes", volumes), (std::map<int, float>{{1, 0.5f}}));
}

TEST_F(FileStorageTest, DatesInTheIsoForm) {
    // POSIX zone text counts hours west of UTC as positive, so -3 means three hours ahead,
    // matching the +03:00 below.
    test::ScopedTimeZone zone("<+03>-3");
    JsonNode node = JsonNode::object();
    DateTime date;
    date.year = 2024;
    date.month = 3;
    date.day = 5;
    date.hour = 14;
    date.minute = 7;
    date.second = 9;
    // A date left at its default kind is written without an offset; only the Local one below gets
    // +03:00.
    FileStorage::SaveDateTimeNode(node, "plain", date);
    date.kind = DateTimeKind::Local;
    FileStorage::SaveDateTimeNode(node, "local", date);
    EXPECT_EQ(node["plain"], "2024-03-05T14:07:09.0000000");
    EXPECT_EQ(node["local"], "2024-03-05T14:07:09.0000000+03:00");
    {
        ScopedCulture russian(*Culture::ForLanguage("ru"));
        FileStorage::SaveDateTimeNode(node, "russian", date);
        // Dates ignore the culture, unlike the floats in dictionary records.
        EXPECT_EQ(node["russian"], node["local"]);
    }

    date.kind = DateTimeKind::Unspecified;
    EXPECT_EQ(FileStorage::GetDateTimeValue(node, "plain"), date);
    date.kind = DateTimeKind::Local;
    EXPECT_EQ(FileStorage::GetDateTimeValue(node, "local"), date);
    // A UTC text is converted to local time: 11:07:09 plus three hours is 14:07:09.
    node["utc"] = "2024-03-05T11:07:09.0000000Z";
    EXPECT_EQ(FileStorage::GetDateTimeValue(node, "utc"), date);

    DateTime now = date;
    now.year = 2030;
    // Freezes the clock so the fallback can be compared exactly. The year 2030 keeps it apart from
    // the stored dates.
    test::ScopedNow fixed(now);
    node["empty"] = "";
    EXPECT_EQ(FileStorage::GetDateTimeValue(node, "missing"), now);
    EXPECT_EQ(FileStorage::GetDateTimeValue(node, "empty"), now);

    node["bad"] = "yesterday";
    EXPECT_THROW(FileStorage::GetDateTimeValue(node, "bad"), FormatError);
    node["bad"] = "2024/03/05 14:07:09";
    EXPECT_THROW(FileStorage::GetDateTimeValue(node, "bad"), FormatError);
    // A null member is not treated like a missing one: it raises instead of falling back to the
    // current time.
    node["bad"] = nullptr;
    EXPECT_THROW(FileStorage::GetDateTimeValue(node, "bad"), FormatError);
}

TEST_F(FileStorageTest, ClearAndRemoveFile) {
    FileStorage storage("save.json");
    storage.SaveInt("a", 1);
    storage.SaveValue("b", "x");
    storage.Save();
    storage.Clear();
    EXPECT_NE(FileText(), "{}");  // untouched until saved
    storage.Save();
    EXPECT_EQ(FileText(), "{}");

    storage.SaveInt("kept", 1);
    storage.RemoveFile();
    EXPECT_FALSE(storage.IsExists());
    // Only the file is deleted. The document stays in memory, and a later Save would write it
    // again.
    EXPECT_EQ(storage.GetRootNode(), (JsonNode{{"kept", 1}}));
    storage.RemoveFile();  // no file is fine
}

TEST_F(FileStorageTest, MalformedFilesAreReportedAndTheDocumentKept) {
    FileStorage storage("save.json");
    storage.SaveInt("kept", 1);
    struct Case {
        const char* text;
        const char* names;  // a fragment the error must hold, beside the file's path
    } cases[] = {
        {"{\"a\": 1,\n \"b\": }", "line 2, column 7"},
        {"[1, 2]", "JSON object"},
        {"\"text\"", "JSON object"},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        try {
            storage.Load();
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(storage.FilePath()), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
        // The same storage goes through every case, so this also shows that repeated failures
        // leave the document alone.
        EXPECT_EQ(storage.GetRootNode(), (JsonNode{{"kept", 1}}));
    }
    // An empty document and null load as an empty object.
    for (const char* empty : {"", "  \n", "null"}) {
        WriteFile(empty);
        storage.Load();
        EXPECT_EQ(storage.GetRootNode(), JsonNode::object()) << empty;
    }
}

TEST_F(FileStorageTest, AFailedSaveKeepsTheOldFileAndTheDocument) {
    FileStorage storage("save.json");
    storage.SaveInt("coins", 1);
    storage.Save();
    storage.SaveInt("coins", 2);
    // A save writes a temporary file and then renames it over the old one, so a failure at either
    // step leaves the old contents readable.
    for (Files::WriteStep step : {Files::WriteStep::WriteTemporary, Files::WriteStep::Rename}) {
        // The fault is spent by the Save that hits it: nothing switches it off, yet the Save after
        // the loop succeeds.
        Files::SetWriteFaultForTests(Files::WriteFault{step, false});
        EXPECT_THROW(storage.Save(), FileError);
        EXPECT_EQ(FileText(), R"({"coins":1})");
        EXPECT_EQ(storage.GetRootNode()["coins"], 2);
    }
    EXPECT_EQ(_data.Names(), (std::set<std::string>{"save.json"})) << "no temporary file left";
    storage.Save();
    EXPECT_EQ(FileText(), R"({"coins":2})");

    // A folder where the file should be: reading and deleting fail, and say so.
    storage.RemoveFile();
    // The file had to be removed first, since a directory cannot be created where a file of that
    // name exists.
    std::filesystem::create_directory(_data.Path() / "save.json");
    EXPECT_THROW(storage.Load(), FileError);
    EXPECT_THROW(storage.RemoveFile(), FileError);
    EXPECT_EQ(storage.GetRootNode()["coins"], 2);
}

TEST_F(FileStorageTest, NamesThatLeaveTheDataFolderAreRefused) {
    // Only a bare file name is accepted; even a subfolder inside the data folder is refused. The
    // constructor itself raises, before any reading or writing.
    for (const char* name : {"", ".", "..", "../save.json", "sub/save.json", "/tmp/save.json"}) {
        EXPECT_THROW(FileStorage{name}, FileError) << name;
    }
    EXPECT_TRUE(_data.Names().empty());
    // "../save.json" would land in the parent folder, so that place is checked as well as the data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(_data.Path().parent_path() / "save.json"));
}

}  // namespace
}  // namespace tarn
