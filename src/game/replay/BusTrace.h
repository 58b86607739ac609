#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/messaging/ContextEventProducer.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/backend/FileSystem.h"
#include "engine/services/Time.h"

namespace tarn {

// Watches both buses for as long as it lives and writes one JSON line per event and question:
//   {"frame":12,"kind":"event","name":"PlaySound","payload":"Coin"}
//   {"frame":12,"kind":"question","name":"CanPlayerMove","payload":"playerRect: ..."}
// Delayed events give an "event-queued" line (with "delay") when they are sent and an
// "event-delivered" line when they arrive. Names come from the identifier tables; payloads
// are written so that two runs of the same input give the same text: map objects by kind
// and object path, sound identifiers by name, records by their own text or their type.
// Only one trace can watch at a time.
class BusTrace {
  public:
    using EventWatcher = std::function<void(const Guid& eventId, const Value& value)>;

    BusTrace();
    ~BusTrace();
    BusTrace(const BusTrace&) = delete;
    BusTrace& operator=(const BusTrace&) = delete;

    // Writes every line to `file` as it happens; false, with WriteError(), when the file
    // cannot be opened (a link there is refused, not written through).
    bool WriteTo(const std::string& file);
    // Hands the lines written so far to the file (a window's run does it every frame, so the
    // trace can be read while the game runs).
    void Flush();
    // Writes what is left and closes the file; false, with WriteError(), when any line did not
    // reach it (a full disk).
    bool Close();
    // Why the trace is not whole in its file; empty while all is well.
    const std::string& WriteError() const { return _writeError; }
    // Keeps every line in memory too (tests read them).
    void KeepLines(bool keep) { _keep = keep; }
    const std::vector<std::string>& Lines() const { return _lines; }
    // Called for every event as its consumers are about to run (immediate sends and
    // deliveries of delayed ones).
    void Watch(EventWatcher watcher) { _watchers.push_back(std::move(watcher)); }
    // The clock whose frame numbers the lines carry (the traced engine's; not owned, null for
    // frame 0).
    void SetClock(const Time* clock) { _clock = clock; }

    // The text a payload is traced with.
    static std::string PayloadText(const Value& value);
    static std::string EventName(const Guid& id);
    static std::string QuestionName(const Guid& id);

  private:
    void OnEvent(const EventTrace& trace);
    void OnQuestion(const QuestionTrace& trace);
    void Emit(std::string line);

    void Check(bool written);
    std::int64_t Frame() const { return _clock != nullptr ? _clock->FrameCount() : 0; }

    const Time* _clock = nullptr;
    std::unique_ptr<IOutputFile> _file;
    std::string _fileName;
    std::string _pending;  // lines not yet handed to the file
    std::string _writeError;
    bool _keep = false;
    std::vector<std::string> _lines;
    std::vector<EventWatcher> _watchers;
};

}  // namespace tarn
