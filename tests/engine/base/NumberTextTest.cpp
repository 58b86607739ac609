// The game's own number text against the standard library's, wherever that library has one.
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tarn {
namespace {

// Without a format or precision, to_chars writes the fewest digits that read back as the same
// value of type F. It adds no terminating zero, so the string is built from the two pointers.
template <class F>
std::string StandardShortest(F value) {
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Values where number text tends to go wrong: both zeros, the ends of the range, the smallest
// subnormal, and integers at the limit of exact storage. Some literals change with F: 5e-324
// becomes 0 as a float, and 9007199254740993.0 is already rounded to 9007199254740992 as a double.
template <class F>
std::vector<F> EdgeValues() {
    using L = std::numeric_limits<F>;
    std::vector<F> values = {F(0),           -F(0),
                             F(1),           F(-1),
                             F(0.1),         F(1) / F(3),
                             F(100),         F(1e7),
                             F(0.001),       F(0.0001),
                             F(1e10),        F(123456792),
                             F(16777216),    F(2e9),
                             F(1.5e9),       F(33554432),
                             L::max(),       -L::max(),
                             L::min(),       L::denorm_min(),
                             F(1e-7),        F(8.589973e9),
                             F(0.016666668), F(1e23),
                             F(5e-324),      F(9007199254740993.0)};
    // Powers of two, where the gap below is half the gap above.
    for (int e = L::min_exponent - L::digits; e <= L::max_exponent; e += 7) {
        // The first power is the smallest subnormal, 2^-149 for float and 2^-1074 for double.
        // 2^max_exponent would be infinity, but steps of 7 pass over it: the last powers are 2^124
        // and 2^1019, so all values stay finite.
        values.push_back(std::ldexp(F(1), e));
    }
    return values;
}

// Bits must be the unsigned integer as wide as F, since bit_cast accepts only equal sizes.
// randomCount is the total to reach, with the edge values counted in it.
template <class Bits, class F>
void ExpectShortestMatchesStandard(int randomCount) {
    std::vector<F> values = EdgeValues<F>();
    // The fixed seed and the plain generator output give the same values on every run and
    // platform, so a failure can be repeated.
    std::mt19937_64 random(7340033u);
    while (static_cast<int>(values.size()) < randomCount) {
        // Random bits rather than random numbers reach all exponents about equally, subnormals
        // included. For float only the low 32 of the 64 bits are kept.
        const F f = std::bit_cast<F>(static_cast<Bits>(random()));
        // Infinities and NaNs are left to a test of their own; a NaN's text need not give back the
        // same bits.
        if (std::isfinite(f)) {
            values.push_back(f);
        }
    }
    for (F f : values) {
        ASSERT_EQ(number::Shortest(f), StandardShortest(f)) << std::bit_cast<Bits>(f);
        F back{};
        ASSERT_EQ(number::Read(number::Shortest(f), back), number::ReadResult::Ok);
        // Comparing bits tells -0 from 0, which == would treat as equal.
        ASSERT_EQ(std::bit_cast<Bits>(back), std::bit_cast<Bits>(f)) << number::Shortest(f);
    }
}

TEST(NumberText, ShortestIsTheStandardTextAndReadsBackBitForBit) {
    ExpectShortestMatchesStandard<std::uint32_t, float>(150'000);
    // A failed ASSERT leaves only the helper it stands in, so the doubles are still tried when the
    // floats fail.
    ExpectShortestMatchesStandard<std::uint64_t, double>(40'000);
}

TEST(NumberText, NotFiniteValuesHaveTheStandardText) {
    using L = std::numeric_limits<float>;
    // The negated NaN differs from the plain one only in its sign bit, so the sign has to show in
    // the text as it does in the library's.
    for (float f : {L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN()}) {
        EXPECT_EQ(number::Shortest(f), StandardShortest(f));
        EXPECT_EQ(number::Shortest(double{f}), StandardShortest(double{f}));
        // A digit count has no bearing on a value without digits, so the shortest text serves as
        // the expected one here too.
        EXPECT_EQ(number::General(f, 7), StandardShortest(f));
    }
}

TEST(NumberText, GeneralIsTheStandardTextAtEveryDigitCount) {
    std::vector<double> values = EdgeValues<double>();
    for (float f : EdgeValues<float>()) {
        // Widened to double, a float such as 0.1f is no longer close to a short decimal, which
        // gives the higher digit counts something to round.
        values.push_back(f);
    }
    // Chosen for rounding and for the switch to an exponent. 2.5 is an exact tie at one digit;
    // 999999.5 rounds up to 1e+06 at six digits; 1e16 needs an exponent at 15 digits but is
    // written in full at 17.
    values.insert(values.end(), {0.5, 2.5, 1e15, 999999.5, 1.5e20, 1.5e-7, 0.00001234, 1e16});
    for (double v : values) {
        for (int digits : {1, 2, 6, 7, 9, 15, 17}) {
            char buffer[400];
            auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v,
                                              std::chars_format::general, digits);
            ASSERT_EQ(number::General(v, digits), std::string(buffer, end))
                << v << " with " << digits << " digits";
        }
    }
}

// What the standard reader makes of `text` taken as a whole.
template <class F>
number::ReadResult StandardRead(const std::string& text, F& out) {
    // from_chars stops at the first character it cannot use and still reports success, so "1e5x"
    // reads as 1e5 with `end` before the x.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error == std::errc::result_out_of_range) {
        return number::ReadResult::OutOfRange;
    }
    // Ok therefore also needs `end` at the end of the text; "1.2.3" and "1e" stop early and count
    // as Invalid.
    return error == std::errc() && end == text.data() + text.size() ? number::ReadResult::Ok
                                                                    : number::ReadResult::Invalid;
}

template <class Bits, class F>
void ExpectReadMatchesStandard(const std::string& text) {
    F got{};
    F want{};
    const number::ReadResult result = number::Read(text, got);
    ASSERT_EQ(result, StandardRead(text, want)) << '"' << text << '"';
    // Values are compared only after Ok. Out of range, from_chars leaves its output alone while
    // number::Read stores an infinity or a zero, so the two would differ by design.
    if (result == number::ReadResult::Ok) {
        // A NaN is unequal to itself and the bits behind its sign may differ between readers, so
        // only its being a NaN and its sign are compared.
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << text;
            EXPECT_EQ(std::signbit(got), std::signbit(want)) << text;
        } else {
            EXPECT_EQ(std::bit_cast<Bits>(got), std::bit_cast<Bits>(want)) << text;
        }
    }
}

// The texts near a limit sit on either side of a rounding point. Half the smallest float is about
// 7.006e-46, so 7e-46 falls to zero and 8e-46 rises to the smallest float. 16777217 lies midway
// between two floats, and 1.00000005960464477539062500001 is above such a midpoint only by its
// last digit.
TEST(NumberText, ReadAcceptsAndRefusesWhatTheStandardReaderDoes) {
    const std::vector<std::string> texts = {"0",
                                            "-0",
                                            "1",
                                            "-1",
                                            "1.",
                                            ".5",
                                            "-.5",
                                            "0.1",
                                            "1e5",
                                            "1E5",
                                            "1e+5",
                                            "1e-5",
                                            "00012.50",
                                            "3.4028235e38",
                                            "3.4028236e38",
                                            "1e39",
                                            "-1e39",
                                            "1e-40",
                                            "1e-45",
                                            "7e-46",
                                            "8e-46",
                                            "1e-46",
                                            "-1e-46",
                                            "1e-400",
                                            "1e400",
                                            "0e999999",
                                            "2.4703282292062327e-324",
                                            "0.1000000000000000055511151231257827",
                                            "16777217",
                                            "1.00000005960464477539062500001",
                                            "inf",
                                            "-INF",
                                            "Infinity",
                                            "nan",
                                            "-nan",
                                            "NaN(123_ab)",
                                            "",
                                            "-",
                                            ".",
                                            "-.",
                                            "e5",
                                            "1e",
                                            "1e+",
                                            "1.2.3",
                                            "+1",
                                            " 1",
                                            "1 ",
                                            "0x10",
                                            "1,5",
                                            "1e5x",
                                            "infinit",
                                            "nan(",
                                            "nan(a b)",
                                            "--1",
                                            "1-"};
    for (const std::string& text : texts) {
        // Reading each text as both types matters at the limits: 1e39 is too large for a float and
        // ordinary for a double.
        ExpectReadMatchesStandard<std::uint32_t, float>(text);
        ExpectReadMatchesStandard<std::uint64_t, double>(text);
    }
}

TEST(NumberText, ReadGivesTheNearestValueOfRandomDecimals) {
    std::mt19937 random(90001u);
    for (int n = 0; n < 50'000; ++n) {
        std::string text = random() % 4 == 0 ? "-" : "";
        // Up to 25 digits, more than the 17 that identify any double, so the reader must also
        // round correctly on digits beyond those.
        const int digits = 1 + static_cast<int>(random() % 25);
        const int point = static_cast<int>(random() % (digits + 1));
        for (int i = 0; i < digits; ++i) {
            // No point is written when `point` is 0 or equals `digits`, so these texts never start
            // or end with one; ".5" and "1." are in the fixed list above.
            if (i == point && i > 0) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 2 == 0) {
            // Exponents from -350 to 349 run past both ends of the double range, so out-of-range
            // results are compared as well.
            text += 'e' + std::to_string(static_cast<int>(random() % 700) - 350);
        }
        ExpectReadMatchesStandard<std::uint32_t, float>(text);
        ExpectReadMatchesStandard<std::uint64_t, double>(text);
    }
}

TEST(NumberText, ReadOutOfRangeGivesTheSignedInfinityOrZero) {
    float f = 5;
    EXPECT_EQ(number::Read("-1e39", f), number::ReadResult::OutOfRange);
    EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(number::Read("-1e-50", f), number::ReadResult::OutOfRange);
    // -0 equals 0, so the sign needs a check of its own.
    EXPECT_TRUE(f == 0 && std::signbit(f));
    // Set again to a value no read would leave by chance: Invalid must not touch the output, even
    // though "1e" starts with a usable digit.
    f = 5;
    EXPECT_EQ(number::Read("1e", f), number::ReadResult::Invalid);
    EXPECT_EQ(f, 5);
}

}  // namespace
}  // namespace tarn
