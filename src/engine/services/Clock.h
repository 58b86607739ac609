#pragma once

#include <chrono>
#include <functional>

namespace tarn {

// The local date and time of the device, broken down.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The wall clock, which tests can replace.
class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static LocalDateTime LocalNow();
    static LocalDateTime ToLocal(TimePoint time);
    // Replaces the clock (nullptr: the system clock again).
    static void SetSource(std::function<TimePoint()> source);
};

}  // namespace tarn
