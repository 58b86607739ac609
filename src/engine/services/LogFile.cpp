/*
 * Opens a log file and registers a sink that sends each message first to standard error and then
 * to the file. The sink works on a heap-allocated State holding the stream and its mutex, and the
 * destructor unregisters it before freeing that State.
 */
#include "engine/services/LogFile.h"

#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"

namespace tarn {

struct LogFile::State {
    std::mutex mutex;
    std::unique_ptr<IOutputFile> out;
};

LogFile::LogFile() : LogFile(DataFolder() / "tarnhollow.log") {}

LogFile::LogFile(const std::filesystem::path& file) : _path(file), _state(new State) {
    // Never through a link: a link planted at the log's name is refused, not written through.
    std::error_code error;
    _state->out = Files::OpenForWriting(file, IFileSystem::OpenMode::Truncate, error);
    // Failure to open is not fatal: `out` stays null, the sink skips the file part and IsOpen
    // returns false.
    if (!_state->out) {
        Log::Warning("The log file " + file.string() + " cannot be written (" + error.message() +
                     "); the log goes to standard error only");
    }
    State* state = _state;
    _sinkId = Log::AddSink([state](LogLevel level, std::string_view text) {
        Log::WriteToStderr(level, text);
        // The lock covers the file write alone, so lines from several threads do not mix in the
        // file. Here `text::` names the namespace even though a parameter is also called text.
        std::lock_guard lock(state->mutex);
        if (state->out) {
            state->out->Write('[' + std::string(LogLevelName(level)) + "] " +
                              text::Printable(text) + '\n');
        }
    });
}

LogFile::~LogFile() {
    // This order matters: the sink holds a plain pointer to the State, so freeing it first would
    // leave a registered sink using dead memory.
    Log::RemoveSink(_sinkId);
    delete _state;
}

bool LogFile::IsOpen() const {
    return _state != nullptr && _state->out != nullptr;
}

}  // namespace tarn
