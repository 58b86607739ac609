/*
 * Runs the parser over tables of accepted and refused texts, each paired with the decimal point of
 * a culture. Accepted texts must give the exact double, and refused ones must throw FormatError.
 * One block also sets the current culture to cover the overload that takes none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Errors.h"
#include "core/utils/TryParseDouble.h"

namespace tarn {
namespace {

const Culture& CultureOf(const char* decimalPoint) {
    return decimalPoint[0] == ',' ? *Culture::ForLanguage("ge") : Culture::Invariant();
}

TEST(TryParseDouble, ReadsTheDeviceFormatOrElseAPoint) {
    struct Case {
        const char* text;
        const char* decimalPoint;  // "," stands for a German device
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Spaces and tabs around the number are skipped. Numbers out of range are no error: 1e400
    // gives infinity with its sign kept, and 1e-400 gives 0.
    const Case cases[] = {
        {"1.5", ".", 1.5},     {"1,5", ",", 1.5},
        {"1.5", ",", 1.5},  // a point works whatever the device uses
        {"-0,25", ",", -0.25}, {" -2.25e3\t", ".", -2250},
        {"+4", ".", 4},        {".5", ".", 0.5},
        {"7.", ".", 7},        {"42", ",", 42},
        {"1e400", ".", inf},   {"-1e400", ".", -inf},
        {"1e-400", ".", 0},    {"0.1", ".", 0.1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TryParseDouble(c.text, CultureOf(c.decimalPoint)), c.value)
            << c.text << " with " << c.decimalPoint;
    }
    // Kept out of the table because NaN is not equal to itself, so EXPECT_EQ would fail.
    EXPECT_TRUE(std::isnan(TryParseDouble("nan", Culture::Invariant())));
    {
        // Changes the current culture until the block ends.
        ScopedCulture german(*Culture::ForLanguage("ge"));
        EXPECT_EQ(TryParseDouble("2,5"), 2.5);
        EXPECT_EQ(TryParseDouble("2.5"), 2.5);
    }
}

TEST(TryParseDouble, RefusesTextInNeitherForm) {
    struct Case {
        const char* text;
        const char* decimalPoint;  // "," stands for a German device
    };
    // A comma is refused where the culture uses a point. Digit grouping is refused too, so 1.234,5
    // fails even with a comma culture.
    const Case cases[] = {
        {"", "."},      {"  ", "."},      {"abc", "."},  {"1,5", "."},   {"1.5.3", "."},
        {"1,5,3", ","}, {"1.234,5", ","}, {"0x10", "."}, {"1 000", "."}, {"--1", "."},
        {"+-1", "."},   {"1.5kg", "."},   {"e5", "."},   {"-", "."},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(TryParseDouble(c.text, CultureOf(c.decimalPoint)), FormatError)
            << '"' << c.text << "\" with " << c.decimalPoint;
    }
}

}  // namespace
}  // namespace tarn
