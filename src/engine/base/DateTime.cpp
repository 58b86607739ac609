/*
 * Converts between calendar fields, seconds since 1970 and the machine's local time. The calendar
 * arithmetic is done here in whole days, while the C library supplies the time zone rules.
 * Conversions go through SecondsSinceEpoch, which ignores the kind, so each caller decides which
 * clock the fields belong to. Ticks never enter the arithmetic and are carried across unchanged.
 */
#include "engine/base/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tarn {

namespace {

// Returns a reference to the one stored value, so SetNowOverride writes what Now reads.
std::optional<DateTime>& NowOverride() {
    static std::optional<DateTime> now;
    return now;
}

// Days from 1970-01-01 to a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to get the floor.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which
// is January 1; the last line adds the year back for January and February, making 1970.
void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

DateTime FromLocalTm(const std::tm& tm, int ticks) {
    DateTime d;
    // The C library counts years from 1900 and months from 0.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as the one before
    d.ticks = ticks;
    d.kind = DateTimeKind::Local;
    return d;
}

DateTime LocalFromEpoch(long long seconds, int ticks) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromLocalTm(tm, ticks);
}

}  // namespace

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A bad month has 0 days, so no day can be valid in it and the table is not read out of range.
    if (m < 1 || m > 12) {
        return 0;
    }
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && ticks >= 0 && ticks < TicksPerSecond;
}

DateTime DateTime::Now() {
    if (NowOverride()) {
        return *NowOverride();
    }
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const long long total =
        duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(now).count();
    long long seconds = total / TicksPerSecond;
    long long ticks = total % TicksPerSecond;
    // Before 1970 the remainder is negative: a total of -1 becomes second -1 with 9'999'999 ticks,
    // keeping ticks in range.
    if (ticks < 0) {
        ticks += TicksPerSecond;
        --seconds;
    }
    return LocalFromEpoch(seconds, static_cast<int>(ticks));
}

void DateTime::SetNowOverride(std::optional<DateTime> now) {
    NowOverride() = now;
}

long long DateTime::SecondsSinceEpoch() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSecondsSinceEpoch(long long seconds, int ticks, DateTimeKind kind) {
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // The same floor for days: -1 second becomes day -1 with 86399 left, which is 1969-12-31
    // 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime d;
    CivilFromDays(days, d.year, d.month, d.day);
    d.hour = static_cast<int>(rest / 3600);
    d.minute = static_cast<int>(rest / 60 % 60);
    d.second = static_cast<int>(rest % 60);
    d.ticks = ticks;
    d.kind = kind;
    return d;
}

int DateTime::UtcOffsetMinutes() const {
    if (kind != DateTimeKind::Local) {
        return 0;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime decide whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    if (mktime(&tm) == static_cast<std::time_t>(-1)) {
        return 0;
    }
    return static_cast<int>(tm.tm_gmtoff / 60);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    return LocalFromEpoch(SecondsSinceEpoch(), ticks);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The copy is marked Local because UtcOffsetMinutes gives 0 for other kinds. With an offset of
    // 120 minutes, 14:00 becomes 12:00.
    DateTime local = *this;
    local.kind = DateTimeKind::Local;
    return FromSecondsSinceEpoch(SecondsSinceEpoch() - local.UtcOffsetMinutes() * 60LL, ticks,
                                 DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    char text[64];
    const char* kindName = kind == DateTimeKind::Local ? "local"
                           : kind == DateTimeKind::Utc ? "utc"
                                                       : "unspecified";
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%07d (%s)", year, month, day,
                  hour, minute, second, ticks, kindName);
    return text;
}

}  // namespace tarn
