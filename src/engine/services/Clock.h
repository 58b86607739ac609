#pragma once

#include <chrono>
#include <functional>

namespace tarn {

// The wall clock, which tests can replace.
class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Replaces the clock (nullptr: the system clock again).
    static void SetSource(std::function<TimePoint()> source);
};

}  // namespace tarn
