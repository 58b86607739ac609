// What the mixer puts out while levels are played: the real program in an off-screen window,
// SDL writing its mixed sound to a file (tools/audio/mix_check.py does the playing and the
// measuring; run it without levels to check every shipped solution).
#if TARN_HAVE_SDL

#include <gtest/gtest.h>

#include <string>

#include "support/Commands.h"

namespace tarn {
namespace {

TEST(Mix, ShortSolutionsPlayWithoutClippingAndEveryEffectStandsOverTheFootsteps) {
    // Walking, keys, spikes, a conveyor with its button, a rotating block: every effect.
    const std::string levels = "1 5 9 14 16";
    const test::CommandRun run = test::RunCommand(
        std::string(TARN_PYTHON3) +
        " " TARN_SOURCE_DIR "/tools/audio/mix_check.py --jobs 5 --game " TARN_GAME_BINARY " " +
        levels + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

}  // namespace
}  // namespace tarn

#endif
