#pragma once

#include <filesystem>

namespace tarn {

// Sends the log to standard error and to a file at the same time, for the life of this
// object. The default file is "tarnhollow.log" in the data folder, replaced at each start.
class LogFile {
  public:
    LogFile();
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    bool IsOpen() const;

  private:
    struct State;
    std::filesystem::path _path;
    State* _state = nullptr;
    int _sinkId = 0;
};

}  // namespace tarn
