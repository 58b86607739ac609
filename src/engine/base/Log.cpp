/*
 * Hands each log line to the sinks registered in one process-wide table, or to standard error
 * while that table is empty. The table's mutex guards adding, removing and copying sinks, but is
 * not held while a sink runs. A capture is one more sink, so its registration alone keeps lines
 * off standard error.
 */
#include "engine/base/Log.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tarn {

namespace {

struct SinkTable {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    // Ids count up and are not reused, so removing the same id twice cannot hit a later sink.
    int nextId = 1;
};

SinkTable& Table() {
    static SinkTable table;
    return table;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "error";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Message:
            return "message";
    }
    return "message";
}

void Log::Write(LogLevel level, std::string_view text) {
    SinkTable& table = Table();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(table.mutex);
        // Copied so that the calls below run unlocked: a sink that itself logs, or adds or removes
        // sinks, would otherwise lock a mutex its own thread already holds.
        sinks = table.sinks;
    }
    if (sinks.empty()) {
        WriteToStderr(level, text);
        return;
    }
    for (auto& [id, sink] : sinks) {
        sink(level, text);
    }
}

int Log::AddSink(Sink sink) {
    SinkTable& table = Table();
    std::lock_guard lock(table.mutex);
    int id = table.nextId++;
    table.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    SinkTable& table = Table();
    std::lock_guard lock(table.mutex);
    std::erase_if(table.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::WriteToStderr(LogLevel level, std::string_view text) {
    // One line each, whatever a file name in the message holds.
    const std::string line = text::Printable(text);
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()),
                 line.data());
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at its address until the destructor removes
    // the sink.
    _sinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
}

// An empty fragment matches any line of that level.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                          [&](const Line& l) { return l.level == level; }));
}

}  // namespace tarn
