// The game as a player's system installs it: `cmake --install` into a prefix of its own, the
// installed program run from another folder, and the menu entry, metadata, icons and manual
// page checked with the desktop's own tools (desktop-file-utils, appstream, man-db).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

namespace fs = std::filesystem;

const std::string kAppId = "org.tarnhollow.Tarnhollow";

// What a folder holds: every file with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(const fs::path& dir) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
        }
    }
    return files;
}

// A PNG picture's width and height from its header; {0, 0} when it is not one.
std::pair<int, int> PngSize(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return {0, 0};
    }
    auto word = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            v = v * 256 + static_cast<unsigned char>(bytes[i]);
        }
        return v;
    };
    return {word(16), word(20)};
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

class InstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const CommandRun install =
            RunCommand(std::string(TARN_CMAKE) + " --install " + Quoted(TARN_BINARY_DIR) +
                       " --prefix " + Quoted(Prefix()) + " 2>&1");
        ASSERT_EQ(install.exitCode, 0) << install.out;
    }

    fs::path Prefix() const { return temp.Path() / "prefix"; }
    fs::path Share() const { return Prefix() / "share"; }

    // A program of an installation under `prefix` playing level 1's installed solution from
    // an empty folder of its own, as a player whose data folder is under the temporary home:
    // exit code and result line, the log in `log`.
    CommandRun Play(const fs::path& prefix, const fs::path& workFolder, const fs::path& log,
                    const std::string& name = "tarnhollow") {
        fs::create_directories(workFolder);
        const fs::path program = prefix / "bin" / name;
        const fs::path solution = prefix / "share/doc/tarnhollow/solutions/map1.replay";
        return RunCommand("cd " + Quoted(workFolder) +
                          " && env -u TARNHOLLOW_ASSETS -u TARNHOLLOW_DATA_DIR HOME=" +
                          Quoted(temp.Path() / "home") +
                          " XDG_DATA_HOME=" + Quoted(temp.Path() / "home/data") + " " +
                          Quoted(program) + " --headless --level 1 --replay " + Quoted(solution) +
                          " 2>" + Quoted(log));
    }

    TempFolder temp;
};

// The game and the headless program alike.
TEST_F(InstallTest, TheInstalledProgramsWinLevelOneAndWriteOnlyIntoThePlayersDataFolder) {
    const auto before = Snapshot(Prefix());
    for (const std::string program : {"tarnhollow", "tarnhollow-headless"}) {
        const fs::path work = temp.Path() / ("elsewhere-" + program);
        const fs::path log = temp.Path() / (program + ".log");

        const CommandRun run = Play(Prefix(), work, log, program);

        EXPECT_EQ(run.exitCode, 0) << program << ": " << ReadFile(log);
        EXPECT_EQ(run.out.rfind("result: won ", 0), 0u) << program << ": " << run.out;
        EXPECT_NE(ReadFile(log).find("Game data: " + (Share() / "tarnhollow").string() +
                                     " (beside the program)"),
                  std::string::npos)
            << program << ": " << ReadFile(log);
        EXPECT_EQ(Snapshot(Prefix()), before) << program << " changed the installed files";
        EXPECT_TRUE(fs::is_empty(work)) << program << " wrote into the working folder";
    }
    EXPECT_TRUE(fs::is_directory(temp.Path() / "home/data/tarnhollow"));
}

TEST_F(InstallTest, AMovedInstallationFindsItsOwnData) {
    const fs::path moved = temp.Path() / "somewhere/else";
    fs::create_directories(moved.parent_path());
    fs::rename(Prefix(), moved);
    const fs::path log = temp.Path() / "run.log";

    const CommandRun run = Play(moved, temp.Path() / "work", log);

    EXPECT_EQ(run.out.rfind("result: won ", 0), 0u) << run.out << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("Game data: " + (moved / "share/tarnhollow").string()),
              std::string::npos)
        << ReadFile(log);
}

TEST_F(InstallTest, TheMenuEntryAndTheMetadataPassTheDesktopsValidators) {
    const fs::path desktop = Share() / "applications" / (kAppId + ".desktop");
    const fs::path metainfo = Share() / "metainfo" / (kAppId + ".metainfo.xml");

    const CommandRun entry = RunCommand("desktop-file-validate " + Quoted(desktop) + " 2>&1");
    EXPECT_EQ(entry.exitCode, 0) << entry.out;
    const CommandRun meta =
        RunCommand("appstreamcli validate --no-net " + Quoted(metainfo) + " 2>&1");
    EXPECT_EQ(meta.exitCode, 0) << meta.out;

    // The entry starts the installed program, shows the window's name and names the icon.
    const std::string text = ReadFile(desktop);
    EXPECT_NE(text.find("\nExec=tarnhollow\n"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(Prefix() / "bin/tarnhollow"));
    EXPECT_NE(text.find("\nName=" TARN_APP_NAME "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=" + kAppId + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nCategories=Game;LogicGame;\n"), std::string::npos) << text;
    // The metadata's release is the version being built.
    EXPECT_NE(ReadFile(metainfo).find("<release version=\"" TARN_VERSION "\""), std::string::npos);
}

TEST_F(InstallTest, TheIconIsInstalledAtEveryDesktopSizeAndAsAScalablePicture) {
    const fs::path icons = Share() / "icons/hicolor";
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const std::string box = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(icons / box / "apps" / (kAppId + ".png")), std::make_pair(size, size))
            << box;
    }
    EXPECT_EQ(ReadFile(icons / "scalable/apps" / (kAppId + ".svg")).rfind("<svg ", 0), 0u);
    // The window shows the same picture.
    EXPECT_EQ(ReadFile(Share() / "tarnhollow/Icons/tarnhollow_128.png"),
              ReadFile(icons / "128x128/apps" / (kAppId + ".png")));
}

// Each program has a page of its own, which lists the options its --help does.
TEST_F(InstallTest, EachProgramsManualPageRendersAndDescribesEveryOptionOfItsHelp) {
    for (const std::string program : {"tarnhollow", "tarnhollow-headless"}) {
        const CommandRun help = RunCommand(Quoted(Prefix() / "bin" / program) + " --help");
        ASSERT_EQ(help.exitCode, 0) << program;
        std::set<std::string> options;
        const std::regex option("--[a-z][a-z-]*");
        for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option);
             it != std::sregex_iterator(); ++it) {
            options.insert(it->str());
        }
        ASSERT_GT(options.size(), 10u) << help.out;

        const CommandRun page =
            RunCommand("LC_ALL=C.UTF-8 MANWIDTH=100 MANPAGER=cat man -l " +
                       Quoted(Share() / "man/man6" / (program + ".6")) + " 2>&1");
        ASSERT_EQ(page.exitCode, 0) << page.out;
        EXPECT_NE(page.out.find("OPTIONS"), std::string::npos) << page.out;
        EXPECT_NE(page.out.find("\n       " + program + " ["), std::string::npos)
            << program << "'s synopsis is missing\n"
            << page.out;
        std::set<std::string> described;
        const std::regex entry("\n {7}(--[a-z][a-z-]*)[ \n]");
        for (auto it = std::sregex_iterator(page.out.begin(), page.out.end(), entry);
             it != std::sregex_iterator(); ++it) {
            described.insert((*it)[1].str());
        }
        // Each option starts an entry of its own in the options section, and no other does.
        EXPECT_EQ(described, options) << program << "\n" << page.out;
    }
}

}  // namespace
}  // namespace tarn::test
