/*
 * Records the traffic of the event and question buses as JSON, one object per line. While it
 * exists, both buses report to it through static hooks; each report is turned into readable names
 * and text, then buffered for the file, kept in memory, or both. Watchers see events whether or
 * not anything is recorded. The first write error is remembered and decides what Close returns.
 */
#include "game/replay/BusTrace.h"

#include <nlohmann/json.hpp>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/QuestionId.h"
#include "core/utils/StaticFieldUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Files.h"
#include "engine/services/Time.h"
#include "game/audio/SoundId.h"
#include "game/map/CanPlayerMoveQuestion.h"
#include "game/map/IMapObject.h"

namespace tarn {

BusTrace::BusTrace() {
    KelEventSystem::SetTrace(EventTraceHook::Bind<&BusTrace::OnEvent>(this));
    KelQuestionSystem::SetTrace(QuestionTraceHook::Bind<&BusTrace::OnQuestion>(this));
}

// The hooks hold a pointer to this object, so they must be cleared before it is gone. Closing
// first writes out the lines still buffered.
BusTrace::~BusTrace() {
    Close();
    KelEventSystem::SetTrace(EventTraceHook());
    KelQuestionSystem::SetTrace(QuestionTraceHook());
}

bool BusTrace::WriteTo(const std::string& file) {
    std::error_code error;
    _fileName = file;
    // Truncate discards an earlier trace of the same name. If opening fails, _file stays empty and
    // the error makes Close return false.
    _file = Files::OpenForWriting(file, IFileSystem::OpenMode::Truncate, error);
    if (!_file) {
        _writeError = "cannot write " + file + ": " + error.message();
        return false;
    }
    _writeError.clear();
    return true;
}

// Keeps only the first failure, as later ones often just follow from it. It reads the error from
// _file, so it must run before _file is reset.
void BusTrace::Check(bool written) {
    if (!written && _writeError.empty()) {
        _writeError = "cannot write " + _fileName + ": " + _file->Error().message();
    }
}

// Can be called again: with the file gone it only repeats the result. It also returns true if no
// file was ever opened.
bool BusTrace::Close() {
    if (_file) {
        Flush();
        Check(_file->Close());
        _file.reset();
    }
    return _writeError.empty();
}

std::string BusTrace::EventName(const Guid& id) {
    std::string_view name = StaticFieldUtils::NameOf<EventId>(id);
    return name.empty() ? id.ToString() : std::string(name);
}

std::string BusTrace::QuestionName(const Guid& id) {
    std::string_view name = StaticFieldUtils::NameOf<QuestionId>(id);
    return name.empty() ? id.ToString() : std::string(name);
}

std::string BusTrace::PayloadText(const Value& value) {
    if (value.Is<Guid>()) {
        Guid id = value.As<Guid>();
        // An id as payload may name a sound or an event; sounds are tried first, and an id known
        // to neither is written as its text.
        if (std::string_view sound = StaticFieldUtils::NameOf<SoundId>(id); !sound.empty()) {
            return std::string(sound);
        }
        if (std::string_view event = StaticFieldUtils::NameOf<EventId>(id); !event.empty()) {
            return std::string(event);
        }
        return id.ToString();
    }
    if (value.Is<IMapObject*>()) {
        IMapObject* object = value.As<IMapObject*>();
        // The interface need not be implemented by a component; if it isn't, the cast gives null
        // and the value's own type name is used.
        auto* component = dynamic_cast<Component*>(object);
        GameObject* sceneObject = object->GetSceneObject();
        return (component != nullptr ? component->GetTypeName() : value.TypeName()) + " " +
               (sceneObject != nullptr ? sceneObject->GetPath() : std::string("(no object)"));
    }
    // Has to stand before the general pointer case, which would reduce the question to its type
    // name.
    if (value.Is<CanPlayerMoveQuestion*>()) {
        return value.As<CanPlayerMoveQuestion*>()->ToString();
    }
    if (value.GetKind() == Value::Kind::Pointer) {
        return value.TypeName();  // an address would differ from run to run
    }
    return value.ToString();
}

void BusTrace::OnEvent(const EventTrace& trace) {
    // A delayed event is reported twice, when queued and when delivered. Watchers skip the first
    // report, so they see it once, at the time it takes effect.
    if (trace.kind != EventTraceKind::Queued) {
        for (const EventWatcher& w : _watchers) {
            w(trace.eventId, trace.value);
        }
    }
    // Spares the work of building the line when nobody records.
    if (!_file && !_keep) {
        return;
    }
    // The ordered variant keeps the fields in the order they are added, so that traces can be
    // compared as text.
    nlohmann::ordered_json line;
    line["frame"] = Frame();
    switch (trace.kind) {
        case EventTraceKind::Sent:
            line["kind"] = "event";
            break;
        case EventTraceKind::Queued:
            line["kind"] = "event-queued";
            break;
        case EventTraceKind::Delivered:
            line["kind"] = "event-delivered";
            break;
    }
    line["name"] = EventName(trace.eventId);
    if (trace.kind == EventTraceKind::Queued) {
        line["delay"] = trace.delay;
    }
    line["payload"] = PayloadText(trace.value);
    Emit(line.dump());
}

void BusTrace::OnQuestion(const QuestionTrace& trace) {
    if (!_file && !_keep) {
        return;
    }
    nlohmann::ordered_json line;
    line["frame"] = Frame();
    line["kind"] = "question";
    line["name"] = QuestionName(trace.questionId);
    line["payload"] = PayloadText(trace.argument);
    Emit(line.dump());
}

void BusTrace::Flush() {
    if (_file && !_pending.empty()) {
        Check(_file->Write(_pending));
        // Cleared after a failed write too, so the buffer can't grow without limit; the failure
        // itself stays in _writeError.
        _pending.clear();
    }
}

void BusTrace::Emit(std::string line) {
    if (_file) {
        _pending += line;
        _pending += '\n';
        // Lines are gathered into blocks of at least 64 KiB to save writes, so the file lags
        // behind until the next flush or Close.
        if (_pending.size() >= 65536) {
            Flush();
        }
    }
    if (_keep) {
        // The line is moved from, so this has to follow the copy into the file buffer.
        _lines.push_back(std::move(line));
    }
}

}  // namespace tarn
