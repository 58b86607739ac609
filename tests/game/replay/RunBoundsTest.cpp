// Numbers a run is given, on the command line or in a replay, that the game's frame and time
// arithmetic cannot take: refused with the value named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/replay/Replay.h"
#include "game/replay/RunOptions.h"

namespace tarn {
namespace {

struct Refused {
    std::vector<std::string> args;
    std::string message;  // part of the error text
};

// Each row must end in a UsageError whose text contains the message; another type of exception is
// not caught here and fails the test.
TEST(RunBounds, TheCommandLineRefusesNumbersOutOfBoundsAndSaysWhy) {
    // Several values sit just past a limit: 1000000001 frames, level 31, and a seed of 2 to the
    // power 64, one more than 64 unsigned bits hold. The value with a zero byte is given its
    // length, 3, because a plain literal would end at that byte. Its literal is split because
    // "\02" would be read as one octal character; the error text then shows \x00 followed by the
    // 2.
    const Refused cases[] = {
        {{"--fixed-dt", "1e-30"},
         "--fixed-dt needs a number of seconds from 0.001 to 1, not '1e-30'"},
        {{"--fixed-dt", "1e30"}, "not '1e30'"},
        {{"--fixed-dt", "0.0009"}, "not '0.0009'"},
        {{"--fixed-dt", "nan"}, "not 'nan'"},
        {{"--frames", "2147483648"}, "--frames 2147483648 is too large (at most 1000000000)"},
        {{"--frames", "1000000001"}, "is too large (at most 1000000000)"},
        {{"--frames", "0"}, "--frames needs a whole number above 0, not '0'"},
        {{"--frames", "-3"}, "needs a whole number above 0, not '-3'"},
        {{"--level", "99999999999"}, "--level 99999999999 is too large (at most 30)"},
        {{"--level", "31"}, "--level 31 is too large (at most 30)"},
        {{"--window", "99999999999x1"}, "--window 99999999999 is too large (at most 16384)"},
        {{"--screenshot", "a.png", "--screenshot-frame", "9999999999"}, "is too large"},
        {{"--seed", "18446744073709551616"}, "is too large (at most 18446744073709551615)"},
        // A control character is shown escaped, not raw.
        {{"--frames", std::string("1\0"
                                  "2",
                                  3)},
         "not '1\\x002'"},
        {{"--fly\n[error] forged"}, "unknown option '--fly\\n[error] forged'"},
    };
    for (const Refused& c : cases) {
        try {
            RunOptions::Parse(c.args);
            // Reached only when Parse returned normally; the failure is recorded and the loop goes
            // on to the next row.
            ADD_FAILURE() << "accepted " << c.args[0] << " " << c.args.back();
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << e.what() << "\nexpected: " << c.message;
        }
    }
    // The limits themselves are allowed: 1000000000 frames pass where 1000000001 were refused, and
    // level 30 where 31 was.
    const RunOptions edges = RunOptions::Parse(
        {"--fixed-dt", "0.001", "--frames", "1000000000", "--level", "30", "--window", "16384x1"});
    // Compared exactly, so the text must become the same float as the literal, with no tolerance.
    EXPECT_EQ(edges.fixedDt, 0.001f);
    EXPECT_EQ(edges.frames, 1000000000);
    EXPECT_EQ(RunOptions::Parse({"--fixed-dt", "1"}).fixedDt, 1.0f);
}

TEST(RunBounds, AReplayRefusesFramesAndFrameTimesOutOfBounds) {
    const std::string head = "tarnhollow-replay 1\n";
    // The first large frame number is the highest a signed 64-bit integer holds, the next does not
    // fit in one at all; both must be refused with the same limit rather than wrap round.
    const std::pair<std::string, std::string> cases[] = {
        {"frame-time 1e-30\n", "line 2: frame-time 1e-30 is outside 0.001 to 1 seconds"},
        {"frame-time 2\n", "frame-time 2 is outside"},
        {"frame-time inf\n", "frame-time inf is outside"},
        {"9223372036854775807 press Up\n",
         "line 2: frame 9223372036854775807 is too large (at most 1000000000)"},
        {"99999999999999999999999 press Up\n", "is too large (at most 1000000000)"},
        {"1000000001 press Up\n", "frame 1000000001 is too large"},
    };
    for (const auto& [body, message] : cases) {
        try {
            Replay::Parse(head + body, "run.replay");
            ADD_FAILURE() << "accepted " << body;
        } catch (const ReplayFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << e.what() << "\nexpected: " << message;
        }
    }
    // The shortest frame time and the highest frame number are accepted together: 1000000000
    // frames of 0.001 s, a million seconds.
    const Replay longest =
        Replay::Parse(head + "frame-time 0.001\n1000000000 press Up\n", "run.replay");
    // This also ties the limit written out in the messages above to the constant.
    EXPECT_EQ(longest.LastFrame(), RunLimits::MaxFrames);
}

}  // namespace
}  // namespace tarn
