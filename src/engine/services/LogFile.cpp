#include "engine/services/LogFile.h"

#include <fstream>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/services/DataFolder.h"

namespace tarn {

struct LogFile::State {
    std::mutex mutex;
    std::ofstream out;
};

LogFile::LogFile() : LogFile(DataFolder() / "tarnhollow.log") {}

LogFile::LogFile(const std::filesystem::path& file) : _path(file), _state(new State) {
    _state->out.open(file, std::ios::out | std::ios::trunc);
    State* state = _state;
    _sinkId = Log::AddSink([state](LogLevel level, std::string_view text) {
        Log::WriteToStderr(level, text);
        std::lock_guard lock(state->mutex);
        if (state->out) {
            state->out << '[' << LogLevelName(level) << "] " << text << '\n';
            state->out.flush();
        }
    });
}

LogFile::~LogFile() {
    Log::RemoveSink(_sinkId);
    delete _state;
}

bool LogFile::IsOpen() const {
    return _state != nullptr && _state->out.is_open();
}

}  // namespace tarn
