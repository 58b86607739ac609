/*
 * Checks the preference stores: one held in memory, the process-wide current store with its scoped
 * replacement, and one backed by a JSON file. Setters change memory only; Flush carries the
 * changes to the file through Files, and a second store opened on the same path shows what really
 * arrived there. Problems with the file do not escape a store's constructor or Flush as
 * exceptions: they are logged, and Flush returns false. A LogCapture therefore has to exist before
 * the call whose messages it should see. The write fault set through Files is process-wide and
 * stays armed until a write meets it or it is cleared.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/base/Log.h"
#include "engine/services/FilePrefsStore.h"
#include "engine/services/Files.h"
#include "engine/services/PrefsStore.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

TEST(MemoryPrefsStore, OneEntryPerKeyOfOneKind) {
    MemoryPrefsStore store;
    EXPECT_FALSE(store.HasKey("level"));
    // The fallback is only returned, not stored under the key.
    EXPECT_EQ(store.GetInt("level", 7), 7);

    store.SetInt("level", 3);
    EXPECT_TRUE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("level", 7), 3);
    // Asked as another kind, the entry is not there.
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetFloat("level", 1.5f), 1.5f);

    store.SetString("level", "three");  // replaces the integer
    EXPECT_EQ(store.GetInt("level", 7), 7);
    EXPECT_EQ(store.GetString("level"), "three");

    store.SetFloat("volume", 0.25f);
    store.DeleteKey("level");
    // Deleting a key that does not exist is allowed and leaves the other entries alone.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_TRUE(store.HasKey("volume"));
    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
}

TEST(MemoryPrefsStore, FlushKeepsWhatWouldHaveReachedTheDisk) {
    MemoryPrefsStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flushed().empty());
    EXPECT_TRUE(store.Flush());
    store.SetInt("a", 2);
    // Flushed is a copy taken at the last Flush: it still says 1 although the live entry is 2 by
    // now. std::get would throw if the entry were of another kind.
    EXPECT_EQ(std::get<std::int32_t>(store.Flushed().at("a")), 1);
    EXPECT_EQ(store.FlushCount(), 1);
}

TEST(CurrentPrefsStore, DefaultsToMemoryAndIsRestoredAfterAScope) {
    IPrefsStore* before = &CurrentPrefsStore();
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(before), nullptr);
    // Shared ownership keeps this store alive beyond the scope below, so the value written through
    // CurrentPrefsStore can still be read from it afterwards.
    auto mine = std::make_shared<MemoryPrefsStore>();
    {
        ScopedPrefsStore scoped(mine);
        EXPECT_EQ(&CurrentPrefsStore(), mine.get());
        CurrentPrefsStore().SetInt("x", 1);
    }
    EXPECT_EQ(&CurrentPrefsStore(), before);
    EXPECT_EQ(mine->GetInt("x"), 1);
}

// GoogleTest builds a new fixture object for each test, so each one starts with an empty folder
// and no prefs.json.
class FilePrefsStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return _folder.Path() / "prefs.json"; }
    std::set<std::string> Names() const { return _folder.Names(); }

    test::TempFolder _folder;
};

TEST_F(FilePrefsStoreTest, ContentSurvivesAReopen) {
    // Values that a careless text form would lose: 0.1 has no exact binary form, -0.0 compares
    // equal to 0, 16777217 is 2^24 + 1 and already becomes 16777216 as a float, and JSON has no
    // number for infinity or NaN.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f,
                            16777217.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    {
        FilePrefsStore store(File());
        EXPECT_TRUE(store.Entries().empty());
        // Opening a store on a missing file is normal and creates nothing; the file first appears
        // with a flush.
        EXPECT_FALSE(std::filesystem::exists(File()));
        store.SetInt("last_completed_level", 12);
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetString("sound_state", "True");
        // A quote and a backslash in the key and a line break in the value need escaping in JSON;
        // the last three bytes are one UTF-8 character.
        store.SetString("quote\"and\\slash", "line\nbreak \xE2\x82\xAC");
        for (size_t i = 0; i < std::size(floats); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        EXPECT_TRUE(store.Flush());
    }
    FilePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("last_completed_level"), 12);
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetString("sound_state"), "True");
    EXPECT_EQ(reopened.GetString("quote\"and\\slash"), "line\nbreak \xE2\x82\xAC");
    for (size_t i = 0; i < std::size(floats); ++i) {
        // The fallback 99 is none of the stored values, so a float that got lost cannot pass for
        // one that was read.
        const float read = reopened.GetFloat("f" + std::to_string(i), 99.0f);
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            // Comparing bits tells -0.0 from 0.0, which == does not. NaN is handled apart, because
            // only its being NaN has to survive, not its exact bits.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
                << floats[i];
        }
    }
    EXPECT_EQ(reopened.Entries().size(), 4 + std::size(floats));
    EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
}

// Two copies of the game opened on the same file: each flush keeps what the other changed,
// and a copy that writes back a value it never changed does not undo the other's change.
TEST_F(FilePrefsStoreTest, TwoCopiesKeepEachOthersChanges) {
    {
        FilePrefsStore first(File());
        first.SetString("sound_state", "True");
        first.SetInt("last_completed_level", 4);
        ASSERT_TRUE(first.Flush());
    }
    // Both stores open before either one writes, so both start from "True" and level 4.
    FilePrefsStore a(File());
    FilePrefsStore b(File());
    a.MergeByMaximum("last_completed_level");
    b.MergeByMaximum("last_completed_level");
    a.SetString("sound_state", "False");
    a.SetInt("last_completed_level", 9);
    ASSERT_TRUE(a.Flush());
    b.SetString("sound_state", "True");  // what b read: no change of its own
    b.SetInt("last_completed_level", 6);
    b.SetString("rate_me", "True");
    // This flush merges with the file as a left it. The sound_state of b equals what b had read,
    // so "False" stays; the level becomes the larger of 9 and 6; rate_me is new and is added.
    ASSERT_TRUE(b.Flush());
    FilePrefsStore read(File());
    EXPECT_EQ(read.GetString("sound_state"), "False");
    EXPECT_EQ(read.GetInt("last_completed_level"), 9);
    EXPECT_EQ(read.GetString("rate_me"), "True");
    // A key merged as the latest value takes the later change.
    b.SetString("sound_state", "False");
    ASSERT_TRUE(b.Flush());
    // The last value a wrote was "False", so this is a real change, and being flushed last it
    // wins.
    a.SetString("sound_state", "True");
    ASSERT_TRUE(a.Flush());
    EXPECT_EQ(FilePrefsStore(File()).GetString("sound_state"), "True");
}

TEST_F(FilePrefsStoreTest, AFailedFlushKeepsTheOldFileAndTheNextOneWrites) {
    {
        FilePrefsStore store(File());
        store.SetInt("level", 1);
        ASSERT_TRUE(store.Flush());

        store.SetInt("level", 2);
        LogCapture log;
        // The Rename step fails after the new text has been written to the temporary file, the
        // last moment at which the old file is still untouched.
        Files::SetWriteFaultForTests(Files::WriteFault{Files::WriteStep::Rename, false});
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(log.Contains(LogLevel::Error, File().string())) << log.Lines().size();
        EXPECT_EQ(FilePrefsStore(File()).GetInt("level"), 1);

        // A failed flush keeps the change pending, so calling Flush again is enough and the value
        // need not be set again.
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(FilePrefsStore(File()).GetInt("level"), 2);
}

TEST_F(FilePrefsStoreTest, AFlushWithNothingNewWritesNothing) {
    {
        FilePrefsStore store(File());
        store.SetInt("level", 1);
        ASSERT_TRUE(store.Flush());
    }
    FilePrefsStore store(File());
    store.SetInt("level", 1);  // the value it holds already
    // A write would fail now; none is made, for the store read or for what it last wrote.
    Files::SetWriteFaultForTests(Files::WriteFault{Files::WriteStep::Rename, false});
    LogCapture log;
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(log.Lines().empty());
    store.SetInt("level", 2);
    // This write uses up the fault, so the next Flush succeeds and the fault must be armed again
    // for the check after it.
    EXPECT_FALSE(store.Flush()) << "a change is written (and fails here)";
    EXPECT_TRUE(store.Flush());
    Files::SetWriteFaultForTests(Files::WriteFault{Files::WriteStep::Rename, false});
    EXPECT_TRUE(store.Flush()) << "written once, it is not written again";
    // The flush before wrote nothing and left the fault armed. Without clearing it, the next write
    // in this process, perhaps in another test, would fail.
    Files::SetWriteFaultForTests(std::nullopt);
    EXPECT_EQ(FilePrefsStore(File()).GetInt("level"), 2);
}

TEST_F(FilePrefsStoreTest, ACrashDuringAFlushLeavesTheOldPreferences) {
    {
        FilePrefsStore store(File());
        store.SetInt("level", 1);
        ASSERT_TRUE(store.Flush());
        store.SetInt("level", 2);
        Files::SetWriteFaultForTests(Files::WriteFault{Files::WriteStep::Rename, true});
        LogCapture log;
        EXPECT_FALSE(store.Flush());
    }
    // The process "died" with the new text in the temporary file; the game starts again.
    EXPECT_EQ(Files::TemporariesOf(File()).size(), 1u);
    LogCapture log;
    FilePrefsStore restarted(File());
    // The first store has been destroyed by now and the file still says 1, so its destructor did
    // not write the pending 2 either.
    EXPECT_EQ(restarted.GetInt("level"), 1);
    // The leftover temporary file is not taken for damage: the restart logs no error, and the next
    // successful flush clears it away.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    restarted.SetInt("level", 3);
    EXPECT_TRUE(restarted.Flush());
    EXPECT_EQ(FilePrefsStore(File()).GetInt("level"), 3);
    EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
}

TEST_F(FilePrefsStoreTest, ACorruptFileIsReportedKeptAsideAndReplaced) {
    struct Case {
        const char* text;
        const char* place;  // what the error names
    } cases[] = {
        {"{\"int\": {\"level\": 3,}}", "line 1, column 21"},
        {"{\n  \"int\": {\n    \"level\": 3\n  }\n", "line 5, column 1"},
        {"", "line 1, column 1"},
        {"[1, 2]", "one JSON object"},
        {"{\"int\": {\"level\": \"three\"}}", "int.level"},
        {"{\"int\": {\"level\": 3000000000}}", "int.level"},
        {"{\"int\": {\"level\": 1.5}}", "int.level"},
        {"{\"float\": {\"volume\": true}}", "float.volume"},
        {"{\"text\": {\"name\": 5}}", "text.name"},
        {"{\"int\": {\"a\": 1}, \"text\": {\"a\": \"x\"}}", "text.a"},
        {"{\"colour\": {}}", "colour"},
        {"{\"int\": []}", "\"int\""},
    };
    // Syntax errors are placed by line and column: in the first text the brace after the trailing
    // comma is character 21. Errors of meaning are placed by section and key: 3000000000 is above
    // the int32 maximum of 2147483647, and a key present under two kinds is reported at the second
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A folder per case, not the fixture's, because every pass leaves a file set aside and the
        // names are compared exactly at the end.
        test::TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before the store reads it.
        std::ofstream(file, std::ios::binary) << c.text;

        LogCapture log;
        FilePrefsStore store(file);
        EXPECT_TRUE(store.Entries().empty());
        // Asserted, not just expected, because the next line takes the first log line and must not
        // index an empty list.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& line = log.Lines()[0].text;
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.place), std::string::npos) << line;

        ASSERT_TRUE(store.SetAsidePath().has_value());
        const std::string aside = store.SetAsidePath()->filename().string();
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(aside.rfind("prefs.json.corrupt-", 0), 0u) << aside;
        EXPECT_NE(line.find(aside), std::string::npos) << line;
        EXPECT_EQ(Files::ReadText(*store.SetAsidePath()), c.text);
        // The damaged file is moved, not copied, so the flush below cannot overwrite the only copy
        // of its content.
        EXPECT_FALSE(std::filesystem::exists(file));

        store.SetInt("level", 4);
        EXPECT_TRUE(store.Flush());
        FilePrefsStore reopened(file);
        EXPECT_EQ(reopened.GetInt("level"), 4);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"prefs.json", aside}));
    }
}

TEST_F(FilePrefsStoreTest, AnUnreadableFileIsLeftAloneAndNotOverwritten) {
    // A folder at the file's path makes the read fail without there being any corrupt text.
    // Nothing is set aside then; the store works in memory and refuses to flush.
    std::filesystem::create_directory(File());
    LogCapture log;
    FilePrefsStore store(File());
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
    store.SetInt("level", 1);
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
}

TEST_F(FilePrefsStoreTest, OpensInTheDataFolder) {
    test::ScopedDataFolder data;
    auto store = FilePrefsStore::OpenInDataFolder();
    EXPECT_EQ(store->File(), data.Path() / "prefs.json");
    store->SetString("rate_me", "False");
    ASSERT_TRUE(store->Flush());
    // Parsing the file's text directly compares the whole content with the store's entries, so an
    // extra or missing key would show as well.
    EXPECT_EQ(FilePrefsStore::Parse(*Files::ReadText(data.Path() / "prefs.json")),
              store->Entries());
    EXPECT_THROW(FilePrefsStore::OpenInDataFolder("../prefs.json"), FileError);
}

}  // namespace
}  // namespace tarn
