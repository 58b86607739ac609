/*
 * Checks how numbers and dates are written and read under different cultures. A culture is looked
 * up by language code or locale name, and its decimal and date separators then shape both
 * directions, so text in another culture's form is refused. Unreadable text gives an empty
 * optional, whereas an unsupported date pattern throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/services/Culture.h"
#include "support/Dates.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

// Dereferences without a check, which holds only for known codes, as ForLanguage returns null for
// others.
const Culture& Ru() {
    return *Culture::ForLanguage("ru");
}
const Culture& En() {
    return *Culture::ForLanguage("en");
}

using test::Date;

TEST(Culture, GameLanguagesAndLocaleNames) {
    struct Case {
        const char* code;
        const char* name;
        char decimal;
        const char* dateSeparator;
    } cases[] = {
        {"ru", "ru-RU", ',', "."}, {"en", "en-US", '.', "/"}, {"ge", "de-DE", ',', "."},
        {"sp", "es-ES", ',', "/"}, {"fr", "fr-FR", ',', "/"}, {"IT", "it-IT", ',', "/"},
    };
    for (const Case& c : cases) {
        const Culture* culture = Culture::ForLanguage(c.code);
        ASSERT_NE(culture, nullptr) << c.code;
        EXPECT_EQ(culture->Name(), c.name);
        EXPECT_EQ(culture->DecimalSeparator(), c.decimal) << c.code;
        EXPECT_EQ(culture->DateSeparator(), c.dateSeparator) << c.code;
    }
    EXPECT_EQ(Culture::ForLanguage("xx"), nullptr);
    // Compares addresses: two codes for one language must lead to the same object, not to equal
    // copies.
    EXPECT_EQ(Culture::ForLanguage("de"), Culture::ForLanguage("ge"));
    EXPECT_EQ(&Culture::ForLocaleName("fr_FR.UTF-8"), Culture::ForLanguage("fr"));
    EXPECT_EQ(&Culture::ForLocaleName("C"), &Culture::Invariant());
    EXPECT_EQ(Culture::Invariant().DecimalSeparator(), '.');
}

TEST(Culture, CurrentIsSetAndRestored) {
    const Culture* before = &Culture::Current();
    {
        ScopedCulture scoped(Ru());
        EXPECT_EQ(&Culture::Current(), &Ru());
    }
    EXPECT_EQ(&Culture::Current(), before);
}

TEST(Culture, GeneralNumberForm) {
    // The digits are significant digits, so 0.1 + 0.2 rounds to 0.3 at 15. With 15 digits a
    // 15-digit whole number stays plain while 1e15, which has 16, turns to exponent form. On the
    // small side the switch lies between 0.0001 and 0.00001.
    struct Case {
        const Culture* culture;
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {&En(), 1.5, 15, "1.5"},
        {&Ru(), 1.5, 15, "1,5"},
        {&En(), 0.1 + 0.2, 15, "0.3"},
        {&En(), 1e20, 15, "1E+20"},
        {&En(), 1e15, 15, "1E+15"},
        {&En(), 123456789012345.0, 15, "123456789012345"},
        {&Ru(), 1.5e-7, 15, "1,5E-07"},
        {&En(), 0.0001, 15, "0.0001"},
        {&En(), 0.00001, 15, "1E-05"},
        {&En(), -2.0, 15, "-2"},
        {&En(), 1.0 / 3.0, 15, "0.333333333333333"},
        {&En(), 1.0 / 3.0, 7, "0.3333333"},
        {&En(), std::numeric_limits<double>::quiet_NaN(), 15, "NaN"},
        {&En(), -std::numeric_limits<double>::infinity(), 15, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.culture->FormatDouble(c.value, c.digits), c.text) << c.text;
    }
    // As a double 0.1f is about 0.10000000149, so a clean result needs fewer digits than the 15
    // used above.
    EXPECT_EQ(Ru().FormatFloat(0.1f), "0,1");
    EXPECT_EQ(En().FormatFloat(std::numeric_limits<float>::max()), "3.402823E+38");
}

TEST(Culture, ReadsNumbersInItsOwnForm) {
    const double inf = std::numeric_limits<double>::infinity();
    // The whole text must be a number: spaces may surround it but not split it. Too large a value
    // becomes infinity and too small a one 0, neither of them an error. A zero mantissa stays 0
    // however large its exponent.
    struct Case {
        const Culture* culture;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {&Ru(), "1,5", 1.5},
        {&Ru(), "1.5", std::nullopt},
        {&En(), "1,5", std::nullopt},  // group separators are not read
        {&En(), " -2.5e3 ", -2500.0},
        {&En(), "+7", 7.0},
        {&En(), ".5", 0.5},
        {&En(), "5.", 5.0},
        {&Ru(), "1,5E-07", 1.5e-7},
        {&En(), "1e400", inf},
        {&En(), "-1e400", -inf},
        {&En(), "1e-400", 0.0},
        {&En(), "0.000e999999999999", 0.0},
        {&En(), "infinity", inf},
        {&En(), "", std::nullopt},
        {&En(), ".", std::nullopt},
        {&En(), "-", std::nullopt},
        {&En(), "1e", std::nullopt},
        {&En(), "1.5.5", std::nullopt},
        {&En(), "1 000", std::nullopt},
        {&En(), "0x10", std::nullopt},
        {&En(), "1.5x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.culture->ParseDouble(c.text), c.value) << "\"" << c.text << "\"";
    }
    // NaN is unequal to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(*En().ParseDouble("NaN")));
    EXPECT_EQ(Ru().ParseFloat("3,402823E+38"), 3.402823e38f);
    // 1e39 fits a double but lies beyond the largest float, about 3.4e38.
    EXPECT_EQ(En().ParseFloat("1e39"), std::numeric_limits<float>::infinity());
}

TEST(Culture, FormatsAndReadsPatternsWithItsSeparators) {
    const DateTime date = Date(2024, 3, 5, 14, 7, 9);
    // The slash stands for the culture's date separator, so the Russian culture writes and reads a
    // dot there.
    const std::string_view pattern = "yyyy/MM/dd HH:mm:ss";
    EXPECT_EQ(Culture::Invariant().FormatDateTime(date, pattern), "2024/03/05 14:07:09");
    EXPECT_EQ(Ru().FormatDateTime(date, pattern), "2024.03.05 14:07:09");
    // Single letters write no leading zeros, while yyyy pads year 5 to 0005. Quotes and the
    // backslash mark literal text.
    EXPECT_EQ(
        Culture::Invariant().FormatDateTime(Date(5, 1, 2, 3, 4, 5), "yyyy-M-d H:m:s 'at' \\y"),
        "0005-1-2 3:4:5 at y");

    struct Case {
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {"2024/03/05 14:07:09", date},
        {"2024/3/05 14:07:09", std::nullopt},
        {"2024-03-05 14:07:09", std::nullopt},
        {"2024/03/05 14:07:09 ", std::nullopt},
        {"2024/03/05 14:07", std::nullopt},
        {"2023/02/29 00:00:00", std::nullopt},
        {"2024/02/29 23:59:59", Date(2024, 2, 29, 23, 59, 59)},
        {"2024/03/05 24:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Culture::Invariant().ParseDateTimeExact(c.text, pattern), c.value)
            << "\"" << c.text << "\"";
    }
    EXPECT_EQ(Ru().ParseDateTimeExact("2024.03.05 14:07:09", pattern), date);
    EXPECT_THROW(Culture::Invariant().FormatDateTime(date, "yy/MM"), std::invalid_argument);
    // A lone d is refused, although d is accepted inside the longer pattern above.
    EXPECT_THROW(Culture::Invariant().FormatDateTime(date, "d"), std::invalid_argument);
}

TEST(Culture, RoundTripFormCarriesTheZone) {
    // Fixes the local zone so that results do not depend on the machine. In this POSIX form the
    // sign is reversed: -3 means three hours ahead of UTC.
    test::ScopedTimeZone zone("<+03>-3");
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(inv.FormatDateTime(Date(2024, 3, 5, 14, 7, 9, DateTimeKind::Unspecified, 5), "O"),
              "2024-03-05T14:07:09.0000005");
    EXPECT_EQ(inv.FormatDateTime(Date(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc), "O"),
              "2024-03-05T14:07:09.0000000Z");
    EXPECT_EQ(inv.FormatDateTime(Date(2024, 3, 5, 14, 7, 9, DateTimeKind::Local), "O"),
              "2024-03-05T14:07:09.0000000+03:00");

    // Text with a zone comes back as local time. 23:07:09 at -01:30 is 00:37:09 UTC on the 6th,
    // and three hours more give 03:37:09. The fraction must have all seven digits.
    struct Case {
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {"2024-03-05T14:07:09.1234567",
         Date(2024, 3, 5, 14, 7, 9, DateTimeKind::Unspecified, 1234567)},
        {"2024-03-05T14:07:09.0000000Z", Date(2024, 3, 5, 17, 7, 9, DateTimeKind::Local)},
        {"2024-03-05T23:07:09.0000000-01:30", Date(2024, 3, 6, 3, 37, 9, DateTimeKind::Local)},
        {"2024-03-05T14:07:09.0000000+03:00", Date(2024, 3, 5, 14, 7, 9, DateTimeKind::Local)},
        {"2024-03-05T14:07:09", std::nullopt},
        {"2024-03-05T14:07:09.000", std::nullopt},
        {"2024-03-05T14:07:09.0000000+3:00", std::nullopt},
        {"2024-03-05 14:07:09.0000000", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inv.ParseDateTimeExact(c.text, "O"), c.value) << "\"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace tarn
