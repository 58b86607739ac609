/*
 * Keeps one replaceable time source in a function-local static; while it is empty, Now reads the
 * system clock.
 */
#include "engine/services/Clock.h"

namespace tarn {

namespace {
std::function<Clock::TimePoint()>& Source() {
    static std::function<Clock::TimePoint()> source;
    return source;
}
}  // namespace

Clock::TimePoint Clock::Now() {
    return Source() ? Source()() : std::chrono::system_clock::now();
}

void Clock::SetSource(std::function<TimePoint()> source) {
    Source() = std::move(source);
}

}  // namespace tarn
