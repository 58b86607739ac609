/*
 * Checks that whole files are read, written, deleted and moved aside correctly, using temporary
 * folders on the real file system. The recurring rule is that a failure, a crash or a link must
 * not harm content that was there before, so many tests compare the folder's full list of names as
 * well as the text. Most errors arrive as a FileError, several of them checked for their standard
 * code. A missing file is an ordinary result when reading or deleting, but an error when moving
 * aside.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

    // The length is passed because the text contains a NUL: built from the pointer alone, the
    // string would end there, after 25 bytes. The two bytes before " line" are not ASCII and must
    // come back unchanged as well.
    const std::string text("first line\nsecond \xD0\xB4 line\0with a NUL", 35);
    Files::WriteText(file, text);
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadText(file), text);
    // A shorter text follows a longer one, so any rest of the old content would show.
    Files::WriteText(file, "short");
    EXPECT_EQ(Files::ReadText(file), "short");
    // The temporary file used for writing must be gone afterwards.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"level.json"});

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST(Files, FoldersAreNotFiles) {
    test::TempFolder folder;
    const auto sub = folder.Path() / "sub";
    std::filesystem::create_directory(sub);
    EXPECT_FALSE(Files::Exists(sub));
    // Exists answers false for a folder just as for a missing file, but reading and deleting tell
    // the two apart: a folder throws, where a missing file gives nullopt or false.
    EXPECT_THROW(Files::ReadText(sub), FileError);
    EXPECT_THROW(Files::Delete(sub), FileError);
    // A write does not create missing parent folders.
    EXPECT_THROW(Files::WriteText(folder.Path() / "missing" / "x.json", "x"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(sub));
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
    using Files::WriteStep;
    // An ordinary failure cleans up its temporary file, while a simulated crash leaves it behind
    // as a dead process would. Both must keep the old content as long as the rename has not
    // happened.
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
        // Gives each pair of step and crash its own number for the failure message: a step with
        // value 3 is traced as 6 without a crash and as 7 with one.
        SCOPED_TRACE(static_cast<int>(c.step) * 2 + c.crash);
        test::TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        Files::WriteText(file, "old");
        // Set after the old content is written, because the fault hits the next write and is used
        // up by it.
        Files::SetWriteFaultForTests(Files::WriteFault{c.step, c.crash});
        try {
            Files::WriteText(file, "new");
            ADD_FAILURE() << "the write did not fail";
        } catch (const FileError& e) {
            // The message has to name the file, so that whoever reads it knows which write failed.
            EXPECT_NE(std::string(e.what()).find("prefs.json"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Files::ReadText(file), c.expected);
        EXPECT_EQ(Files::TemporariesOf(file).size(), c.temporaryRemains ? 1u : 0u);
        // The fault is spent: the next write goes through and replaces any leftover.
        Files::WriteText(file, "again");
        EXPECT_EQ(Files::ReadText(file), "again");
        EXPECT_EQ(folder.Names(), std::set<std::string>{"prefs.json"});
    }
}

TEST(Files, DataFolderNamesMustStayInside) {
    test::ScopedDataFolder folder;
    struct Case {
        // A std::string and not a plain pointer, because one of the names contains a NUL that has
        // to reach the check.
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
        // Dots are refused when they make up the whole name, so "a..b" passes and ".." does not. A
        // backslash is refused like a slash, although it is an ordinary character in a Linux file
        // name.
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
    // Asking for a path creates nothing in the folder.
    EXPECT_TRUE(folder.Names().empty());
}

// Links planted in the folder, at the file's own name or at a temporary name an older
// version used, are never written through: the file outside stays as it was.
TEST(Files, AWriteNeverFollowsALink) {
    test::TempFolder folder;
    test::TempFolder elsewhere;
    const auto outside = elsewhere.Path() / "precious.txt";
    const auto file = folder.Path() / "prefs.json";
    struct Case {
        const char* name;
        std::filesystem::path link;  // planted before the write, pointing at `outside`
    } cases[] = {
        {"at the old temporary name", folder.Path() / "prefs.json.tmp"},
        {"at the file itself", file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files::WriteText(outside, "keep me");
        // The previous round left a regular file here, and create_symlink fails on a taken name.
        // In the first round there is nothing to remove, which is not an error.
        std::filesystem::remove(file);
        std::filesystem::create_symlink(outside, c.link);
        Files::WriteText(file, "new");
        EXPECT_EQ(Files::ReadText(outside), "keep me");
        // The write replaces the name itself, so the link gives way to a regular file and its
        // target is not touched.
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(Files::ReadText(file), "new");
        // In the first case this also shows that the link at the old temporary name is cleared
        // away by the write.
        EXPECT_EQ(folder.Names(), std::set<std::string>{"prefs.json"});
    }
}

TEST(Files, OnlyRegularFilesWithinTheLimitAreReadOrReplaced) {
    test::TempFolder folder;
    const auto big = folder.Path() / "big.json";
    Files::WriteText(big, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99.
    EXPECT_EQ(Files::ReadText(big, 100)->size(), 100u);
    try {
        Files::ReadText(big, 99);
        ADD_FAILURE() << "a file over the limit was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Code(), std::make_error_code(std::errc::file_too_large));
    }
    // A device reads without end and a pipe may never answer: neither is read at all.
    EXPECT_THROW(Files::ReadText("/dev/zero"), FileError);
    const auto fifo = folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears. The refusal therefore has
    // to come without waiting, or this test would hang.
    EXPECT_THROW(Files::ReadText(fifo), FileError);
    EXPECT_THROW(Files::WriteText(fifo, "x"), FileError);
    // The refused write must not have replaced the pipe with a regular file either.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(Files, AStreamIsNotOpenedThroughALinkAndReportsAFullDisk) {
    test::TempFolder folder;
    const auto outside = folder.Path() / "outside.txt";
    Files::WriteText(outside, "keep me");
    const auto link = folder.Path() / "trace.jsonl";
    std::filesystem::create_symlink(outside, link);
    std::error_code error;
    // Opening a stream reports failure through a null result and the error code, not through an
    // exception.
    EXPECT_EQ(Files::OpenForWriting(link, IFileSystem::OpenMode::Truncate, error), nullptr);
    EXPECT_TRUE(error);
    EXPECT_EQ(Files::ReadText(outside), "keep me");

    // /dev/full can be opened, but each write to it fails as if the disk had no space left.
    auto full = Files::OpenForWriting("/dev/full", IFileSystem::OpenMode::Append, error);
    ASSERT_NE(full, nullptr) << error.message();
    EXPECT_FALSE(full->Write("a line\n"));
    EXPECT_EQ(full->Error(), std::make_error_code(std::errc::no_space_on_device));
    // The failure sticks: Close reports it too, so a caller that checks just the end of the stream
    // still learns of it.
    EXPECT_FALSE(full->Close());
}

TEST(Files, LeftoversOfDeadWritesGoButAnotherCopysWriteInProgressStays) {
    test::TempFolder folder;
    const auto file = folder.Path() / "level_records.json";
    // A process that no longer runs (the highest pid is never handed out) and this test's
    // parent, which is alive and may be writing right now.
    const std::string dead = "level_records.json.tmp-4194304-abcdef";
    // The number after "tmp-" is the writer's process id. The parent's id belongs to a running
    // process other than this one, so its file must be treated as a write in progress.
    const std::string alive = "level_records.json.tmp-" + std::to_string(::getppid()) + "-abcdef";
    Files::WriteText(folder.Path() / dead, "half");
    Files::WriteText(folder.Path() / alive, "half");
    // Writing the real file is what triggers the clean-up of its leftovers.
    Files::WriteText(file, "whole");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"level_records.json", alive}));
}

// Deleting a link deletes the link: what it points at stays. A folder is refused.
TEST(Files, DeletingRemovesALinkItselfAndRefusesAFolder) {
    test::TempFolder folder;
    const auto outside = folder.Path() / "outside.txt";
    Files::WriteText(outside, "keep me");
    const auto link = folder.Path() / "level.json";
    const auto dangling = folder.Path() / "gone.json";
    std::filesystem::create_symlink(outside, link);
    // The target does not exist, so a check that followed the link would call the file missing and
    // return false. Deleting has to look at the link itself.
    std::filesystem::create_symlink(folder.Path() / "nothing", dangling);
    EXPECT_TRUE(Files::Delete(link));
    EXPECT_TRUE(Files::Delete(dangling));
    // The link is gone by now, so the same call reports that there was nothing to delete.
    EXPECT_FALSE(Files::Delete(dangling));
    EXPECT_EQ(Files::ReadText(outside), "keep me");

    const auto sub = folder.Path() / "sub";
    std::filesystem::create_directory(sub);
    try {
        Files::Delete(sub);
        ADD_FAILURE() << "a folder was deleted";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Code(), std::make_error_code(std::errc::is_a_directory));
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"outside.txt", "sub"}));
}

// A file moved aside never covers what already has the name, whatever that is; the search
// for a free name goes on to "-2", "-3".
TEST(Files, MovingAsideNeverReplacesAnything) {
    test::TempFolder folder;
    const auto file = folder.Path() / "records.json";
    const auto wanted = folder.Path() / "records.json.damaged";
    const auto outside = folder.Path() / "outside.txt";
    // Each case puts something different at the wanted name. The lambdas capture nothing, which
    // lets them convert to the plain function pointer.
    struct Case {
        const char* name;
        void (*plant)(const std::filesystem::path& at, const std::filesystem::path& outside);
    } cases[] = {
        {"a file", [](const auto& at, const auto&) { Files::WriteText(at, "older"); }},
        {"a link", [](const auto& at, const auto& o) { std::filesystem::create_symlink(o, at); }},
        {"a dangling link",
         [](const auto& at, const auto& o) { std::filesystem::create_symlink(o / "x", at); }},
        {"a folder", [](const auto& at, const auto&) { std::filesystem::create_directory(at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rounds leave files, links and the "-2" and "-3" results behind. remove_all takes
        // a link away without following it.
        for (const auto& name : folder.Names()) {
            std::filesystem::remove_all(folder.Path() / name);
        }
        Files::WriteText(outside, "keep me");
        Files::WriteText(file, "damaged");
        c.plant(wanted, outside);
        // symlink_status does not follow links, so a planted link is recorded as a link even when
        // it points nowhere.
        const auto before = std::filesystem::symlink_status(wanted).type();
        try {
            // The file system's own MoveAside tries the given name once and refuses if it is
            // taken. The search for a free name is added by Files::MoveAside, used below.
            CurrentFileSystem().MoveAside(file, wanted);
            ADD_FAILURE() << "the name was taken over";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Code(), std::make_error_code(std::errc::file_exists));
        }
        EXPECT_EQ(Files::ReadText(file), "damaged");
        EXPECT_EQ(std::filesystem::symlink_status(wanted).type(), before);
        EXPECT_EQ(Files::ReadText(outside), "keep me");

        // The wanted name is still taken by the planted entry, so the first move lands on "-2".
        // The second finds that taken as well and lands on "-3".
        EXPECT_EQ(Files::MoveAside(file, wanted), folder.Path() / "records.json.damaged-2");
        Files::WriteText(file, "damaged again");
        EXPECT_EQ(Files::MoveAside(file, wanted), folder.Path() / "records.json.damaged-3");
        // Checked without following links, so not even a dangling link may remain at the old name.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        EXPECT_EQ(Files::ReadText(folder.Path() / "records.json.damaged-3"), "damaged again");
    }

    // A link moved aside is moved as it is, still pointing where it did.
    const auto link = folder.Path() / "prefs.json";
    std::filesystem::create_symlink(outside, link);
    const auto aside = Files::MoveAside(link, folder.Path() / "prefs.json.corrupt");
    EXPECT_TRUE(std::filesystem::is_symlink(aside));
    EXPECT_EQ(std::filesystem::read_symlink(aside), outside);
    try {
        // The link was moved away just before, so the source is missing. The wanted name is still
        // taken from the last round, but the missing source is the error that must be reported.
        Files::MoveAside(link, wanted);
        ADD_FAILURE() << "a missing file was moved";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Code(), std::make_error_code(std::errc::no_such_file_or_directory));
    }
}

}  // namespace
}  // namespace tarn
