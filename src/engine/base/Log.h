#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

enum class LogLevel { Error, Warning, Message };

const char* LogLevelName(LogLevel level);  // "error", "warning", "message"

// The game's log: one line per call, three levels. Lines go to every sink; with no sink
// installed they go to standard error. Sinks are added by the program (a log file, a test
// capture) and removed by the id they were given.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Message(std::string_view text) { Write(LogLevel::Message, text); }
    static void Write(LogLevel level, std::string_view text);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The sink that writes "[level] text" to standard error.
    static void WriteToStderr(LogLevel level, std::string_view text);
};

// Collects every log line written while it lives, and keeps them off standard error.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    // Whether some line of that level contains `fragment`.
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

  private:
    std::vector<Line> _lines;
    int _sinkId;
};

}  // namespace tarn
