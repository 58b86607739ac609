/*
 * Checks that dates follow the calendar, survive a trip through seconds since 1970 and shift
 * correctly between universal and local time. Zone and clock are settings that reach beyond one
 * date, so a scoped object holds each of them for the length of a block.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "support/Dates.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

using test::Date;

TEST(DateTime, ValidityFollowsTheCalendar) {
    struct Case {
        DateTime date;
        bool valid;
    } cases[] = {
        {Date(2024, 2, 29), true},
        {Date(2023, 2, 29), false},
        {Date(1900, 2, 29), false},
        {Date(2000, 2, 29), true},
        {Date(2024, 4, 31), false},
        {Date(2024, 13, 1), false},
        {Date(2024, 0, 1), false},
        {Date(0, 1, 1), false},
        {Date(9999, 12, 31, 23, 59, 59), true},
        {Date(2024, 1, 1, 24), false},
        {Date(2024, 1, 1, 0, 60), false},
        {Date(2024, 1, 1, 0, 0, 0, DateTimeKind::Unspecified, DateTime::TicksPerSecond), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.IsValid(), c.valid) << c.date.ToString();
    }
}

TEST(DateTime, EpochSecondsRoundTripAcrossCenturies) {
    for (const DateTime& d :
         {Date(1970, 1, 1), Date(1969, 12, 31, 23, 59, 59), Date(2024, 3, 5, 14, 7, 9),
          Date(1, 1, 1), Date(9999, 12, 31, 23, 59, 59)}) {
        // A count of seconds cannot carry the kind, so it is handed back in for the comparison.
        EXPECT_EQ(DateTime::FromSecondsSinceEpoch(d.SecondsSinceEpoch(), 0, d.kind), d)
            << d.ToString();
    }
    EXPECT_EQ(Date(1970, 1, 2).SecondsSinceEpoch(), 86400);
    // 11017 days of 86400 s: 10957 up to the year 2000, then 31 and 29, so the leap day of 2000
    // must be counted.
    EXPECT_EQ(Date(2000, 3, 1).SecondsSinceEpoch(), 951868800);
}

TEST(DateTime, ConvertsBetweenUniversalAndLocalTime) {
    // POSIX zone text counts hours west of Greenwich, so -3 lies three hours east and 22:30
    // becomes 01:30 the next day.
    test::ScopedTimeZone zone("<+03>-3");
    DateTime utc = Date(2024, 3, 5, 22, 30, 0, DateTimeKind::Utc, 1234567);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, Date(2024, 3, 6, 1, 30, 0, DateTimeKind::Local, 1234567));
    EXPECT_EQ(local.UtcOffsetMinutes(), 180);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(utc.UtcOffsetMinutes(), 0);
}

TEST(DateTime, NowCanBeFixed) {
    const DateTime fixed = Date(2024, 3, 5, 14, 7, 9, DateTimeKind::Local);
    {
        test::ScopedNow now(fixed);
        EXPECT_EQ(DateTime::Now(), fixed);
    }
    // The fixed time ended with the block above, so this reads the running clock.
    DateTime clock = DateTime::Now();
    EXPECT_EQ(clock.kind, DateTimeKind::Local);
    EXPECT_TRUE(clock.IsValid()) << clock.ToString();
}

}  // namespace
}  // namespace tarn
