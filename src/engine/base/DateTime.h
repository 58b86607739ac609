#pragma once

#include <optional>
#include <string>

namespace tarn {

// Which clock a date-time was read on. Stored dates without a zone are Unspecified; the
// current time is Local; a date written with "Z" is Utc until it is converted.
enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day with 100-nanosecond resolution, years 1 to 9999. A plain
// value: no zone rules live in it, only the kind of clock it was read on. Local dates get their
// offset from the machine's time zone when they are converted or written with an offset.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;  // 100-nanosecond units within the second, 0 .. 9'999'999
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr int TicksPerSecond = 10'000'000;

    bool operator==(const DateTime&) const = default;

    // Whether every field lies in its range (day within the month, leap years included).
    bool IsValid() const;
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The local date and time, to the tick; or the fixed time set by SetNowOverride.
    static DateTime Now();
    // Fixes what Now returns (replays and tests); an empty value returns to the clock.
    static void SetNowOverride(std::optional<DateTime> now);

    // This instant as the machine's local time. Utc and Unspecified dates are taken as
    // universal time (the usual convention for dates of unknown zone); Local ones are kept.
    DateTime ToLocalTime() const;
    // The same instant in universal time; Unspecified dates are taken as local time.
    DateTime ToUniversalTime() const;
    // For a Local date, its offset from universal time in minutes under the machine's zone
    // rules at that moment; 0 for the other kinds.
    int UtcOffsetMinutes() const;

    // Seconds since 1970-01-01 00:00:00 of the calendar fields, ignoring the kind.
    long long SecondsSinceEpoch() const;
    static DateTime FromSecondsSinceEpoch(long long seconds, int ticks, DateTimeKind kind);

    // "2024-03-05 14:07:09.0000000" plus the kind, for messages.
    std::string ToString() const;
};

}  // namespace tarn
