#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

TEST(Files, WholeTextRoundTripAndDelete) {
    test::TempFolder folder;
    const auto file = folder.Path() / "level.json";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadText(file), std::nullopt);
    EXPECT_FALSE(Files::Delete(file));

    const std::string text("first line\nsecond \xD0\xB4 line\0with a NUL", 35);
    Files::WriteText(file, text);
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadText(file), text);
    Files::WriteText(file, "short");
    EXPECT_EQ(Files::ReadText(file), "short");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"level.json"});

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST(Files, FoldersAreNotFiles) {
    test::TempFolder folder;
    const auto sub = folder.Path() / "sub";
    std::filesystem::create_directory(sub);
    EXPECT_FALSE(Files::Exists(sub));
    EXPECT_THROW(Files::ReadText(sub), FileError);
    EXPECT_THROW(Files::Delete(sub), FileError);
    EXPECT_THROW(Files::WriteText(folder.Path() / "missing" / "x.json", "x"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(sub));
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
    using Files::WriteStep;
    struct Case {
        WriteStep step;
        bool crash;
        const char* expected;  // content after the failed write
        bool temporaryRemains;
    } cases[] = {
        {WriteStep::CreateTemporary, false, "old", false},
        {WriteStep::WriteTemporary, false, "old", false},
        {WriteStep::SyncTemporary, false, "old", false},
        {WriteStep::Rename, false, "old", false},
        // The new content was already in place when the folder could not be synced.
        {WriteStep::SyncFolder, false, "new", false},
        // A crash before the rename: the old file is intact and the half-done temporary
        // file is all that is left over.
        {WriteStep::WriteTemporary, true, "old", true},
        {WriteStep::Rename, true, "old", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step) * 2 + c.crash);
        test::TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        Files::WriteText(file, "old");
        Files::SetWriteFaultForTests(Files::WriteFault{c.step, c.crash});
        try {
            Files::WriteText(file, "new");
            ADD_FAILURE() << "the write did not fail";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("prefs.json"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Files::ReadText(file), c.expected);
        EXPECT_EQ(std::filesystem::exists(Files::TemporaryPathFor(file)), c.temporaryRemains);
        // The fault is spent: the next write goes through and replaces any leftover.
        Files::WriteText(file, "again");
        EXPECT_EQ(Files::ReadText(file), "again");
        EXPECT_EQ(folder.Names(), std::set<std::string>{"prefs.json"});
    }
}

TEST(Files, DataFolderNamesMustStayInside) {
    test::ScopedDataFolder folder;
    struct Case {
        std::string name;
        bool safe;
    } cases[] = {
        {"save.json", true},
        {".hidden", true},
        {"a..b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../save.json", false},
        {"sub/save.json", false},
        {"/etc/passwd", false},
        {"sub\\save.json", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Files::IsSafeName(c.name), c.safe) << c.name;
        if (c.safe) {
            EXPECT_EQ(Files::InDataFolder(c.name), folder.Path() / c.name);
        } else {
            try {
                Files::InDataFolder(c.name);
                ADD_FAILURE() << "accepted " << c.name;
            } catch (const FileError& e) {
                EXPECT_EQ(e.Code(), std::make_error_code(std::errc::invalid_argument));
            }
        }
    }
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace tarn
