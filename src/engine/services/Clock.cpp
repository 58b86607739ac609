#include "engine/services/Clock.h"

#include <ctime>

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

LocalDateTime Clock::ToLocal(TimePoint time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    auto sinceEpoch = time.time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    if (ms < 0) {
        ms += 1000;
    }
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,       parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     static_cast<int>(ms)};
}

LocalDateTime Clock::LocalNow() {
    return ToLocal(Now());
}

void Clock::SetSource(std::function<TimePoint()> source) {
    Source() = std::move(source);
}

}  // namespace tarn
