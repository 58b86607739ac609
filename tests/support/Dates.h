#pragma once

#include "engine/base/DateTime.h"

namespace tarn::test {

// A date and time from its fields, for tables of cases.
inline DateTime Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     DateTimeKind kind = DateTimeKind::Unspecified, int ticks = 0) {
    DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.ticks = ticks;
    t.kind = kind;
    return t;
}

}  // namespace tarn::test
