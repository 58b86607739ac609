// Screenshots of the real window under Xvfb: a run shorter than the screenshot's frame, and
// names where a picture cannot or must not be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

#if defined(TARN_SANITIZED)
// The system's GL drivers leak at exit; the sanitizer build draws in software.
constexpr const char* kRenderer = "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ";
#else
constexpr const char* kRenderer = "";
#endif

// A PNG file that is whole: the signature first and the end chunk last.
bool IsWholePng(const std::string& bytes) {
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    static const std::string kEnd("IEND\xae\x42\x60\x82", 8);
    return bytes.size() > 64 && bytes.compare(0, 8, kSignature) == 0 &&
           bytes.compare(bytes.size() - 8, 8, kEnd) == 0;
}

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (RunCommand("command -v xvfb-run >/dev/null").exitCode != 0) {
            GTEST_SKIP() << "xvfb-run is needed for the window tests";
        }
    }
    // A windowed run of level 1 for ten frames; its exit code and everything it said.
    // The game's own exit code is printed after the run and read back: xvfb-run's may be its
    // own (it fails now and then to clean up its folder when several run at once).
    CommandRun Shoot(const std::string& file, const std::string& window) {
        const std::string game =
            std::string(kRenderer) + TARN_GAME_BINARY + " --level 1 --frames 10 --window " +
            window + " --data-dir " + (temp.Path() / "data").string() +
            " --assets " TARN_ASSET_DIR " --screenshot '" + file + "' --screenshot-frame 60 2>&1";
        CommandRun run = RunCommand(
            "xvfb-run -a -s '-screen 0 1600x1200x24' env SDL_AUDIODRIVER=dummy sh -c \"" + game +
            "; echo " + kExitMark + "\\$?\" 2>&1");
        const auto at = run.out.rfind(kExitMark);
        run.exitCode =
            at == std::string::npos ? -1 : std::atoi(run.out.c_str() + at + std::strlen(kExitMark));
        return run;
    }
    static constexpr const char* kExitMark = "game exit code: ";
    TempFolder temp;
};

TEST_F(ScreenshotTest, ARunThatEndsBeforeTheFrameSavesItsLastFrame) {
    for (const char* window : {"1280x800", "600x900"}) {
        SCOPED_TRACE(window);
        const auto file = temp.Path() / (std::string(window) + ".png");
        const CommandRun run = Shoot(file.string(), window);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find("before frame 60: the screenshot shows the last frame"),
                  std::string::npos)
            << run.out;
        EXPECT_TRUE(IsWholePng(ReadFile(file)));
    }
}

TEST_F(ScreenshotTest, IsNotWrittenThroughALinkNorOntoADevice) {
    const auto outside = temp.Path() / "precious.txt";
    std::ofstream(outside) << "keep me";
    const auto link = temp.Path() / "shot.png";
    std::filesystem::create_symlink(outside, link);
    CommandRun run = Shoot(link.string(), "1280x800");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(ReadFile(outside), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(IsWholePng(ReadFile(link)));

    // A picture that cannot be written whole is an error, not "saved".
    run = Shoot("/dev/full", "1280x800");
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_EQ(run.out.find("saved to /dev/full"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--screenshot: /dev/full was not written"), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace tarn::test
