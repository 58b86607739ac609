#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/messaging/Value.h"
#include "engine/base/Delegate.h"
#include "engine/base/Guid.h"

namespace tarn {

// A consumer of the event bus. Bound to a method of a component, it is equal to any other
// consumer that calls the same method on the same component, which is what removal compares.
using Event = Delegate<void(const Value&)>;

// An event waiting to be delivered by the bus's tick.
struct DelayedEvent {
    float WaitTime = 0.0f;  // seconds still to wait
    tarn::Value Value;
};

// What a tool that watches the bus is told: every immediate send, every delayed send when it
// is queued and again when it is delivered.
enum class EventTraceKind : std::uint8_t { Sent, Queued, Delivered };

struct EventTrace {
    EventTraceKind kind;
    Guid eventId;
    float delay;  // Queued: the delay asked for; Delivered: the time left (zero or below)
    Value value;
};

using EventTraceHook = Delegate<void(const EventTrace&)>;

class ContextEventProducer;
class KelEventSystem;

namespace detail {
// Empty unless a tool watches the bus; a send then costs one test.
inline constinit EventTraceHook eventTraceHook;
[[gnu::cold, gnu::noinline]] void TraceEvent(EventTraceKind kind, const Guid& eventId, float delay,
                                             const Value& value);

// Consumers may clear the bus (a screen change) or have consumers removed while they are
// being called. Whatever is dropped while a notification or a tick runs is parked here and
// freed once none runs any more, so a consumer that owns its callable is never destroyed
// under its own feet and no running loop loses its producer.
// The two flags are set before any code runs, so a bus used from another object's start-up
// finds them ready; what is parked lives in the source file, made on first use.
struct EventGraveyard {
    int depth = 0;         // notifications and ticks running
    bool hasDead = false;  // something is parked

    bool Busy() const { return depth > 0; }
    void Park(Event&& consumer);
    void Park(std::unique_ptr<ContextEventProducer>&& producer);
    void Free();
};
extern constinit EventGraveyard eventGraveyard;

// Marks a notification or tick as running for its lifetime.
class EventScope {
  public:
    EventScope() : _outer(eventGraveyard.depth) { eventGraveyard.depth = _outer + 1; }
    ~EventScope() {
        eventGraveyard.depth = _outer;
        if (_outer == 0 && eventGraveyard.hasDead) [[unlikely]] {
            eventGraveyard.Free();
        }
    }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

  private:
    // Restored rather than decremented: the next send need not wait for this one's write.
    int _outer;
};
}  // namespace detail

// The consumers, queued delayed events and scheduled removals of one event identifier.
class ContextEventProducer {
  public:
    explicit ContextEventProducer(const Guid& key = Guid()) : _key(key) {}
    ContextEventProducer(const ContextEventProducer&) = delete;
    ContextEventProducer& operator=(const ContextEventProducer&) = delete;

    const Guid& Key() const { return _key; }

    void AddEventConsumer(const Event& consumer) { _consumers.push_back(consumer); }
    void AddEventConsumers(const std::vector<Event>& consumers);

    // Calls every consumer, by index and re-reading the count before each call, so that a
    // consumer registered during the notification is called in it and a list emptied during
    // it (a screen change) ends it.
    void NotifyConsumers(const Value& value) {
        detail::EventScope scope;
        for (std::size_t i = 0; i < _consumers.size(); ++i) {
            _consumers[i](value);
        }
    }

    void AddDelayedEvent(const DelayedEvent& delayedEvent) {
        AddDelayedEvent(delayedEvent.WaitTime, delayedEvent.Value);
    }
    void AddDelayedEvent(float waitTime, const Value& value) {
        DelayedEvent& added = _delayedEvents.emplace_back();
        added.WaitTime = waitTime;
        added.Value = value;
        MarkBusy();
    }
    void RemoveAllDelayedEvents() { _delayedEvents.clear(); }

    // Schedules the removal of one registration of `eventConsumer` for the next tick.
    void RemoveConsumer(const Event& eventConsumer) {
        _needRemoveConsumers.push_back(eventConsumer);
        MarkBusy();
    }
    void RemoveAllConsumers();

    // The tick: advances and delivers the delayed events, then applies the scheduled removals.
    void Update(float deltaTime) {
        if (HasQueued()) {
            Tick(deltaTime);
        }
    }
    bool HasQueued() const { return !_delayedEvents.empty() || !_needRemoveConsumers.empty(); }

    // Forgets the queued delayed events and the scheduled removals; the consumers stay.
    void DropQueued();

    std::size_t ConsumerCount() const { return _consumers.size(); }
    const std::vector<DelayedEvent>& DelayedEvents() const { return _delayedEvents; }

  private:
    friend class KelEventSystem;

    void Tick(float deltaTime);

    // The bus keeps one bit per producer that may have queued work, so that its tick visits
    // only those; a producer outside a bus has no bit.
    void MarkBusy() {
        if (_busyBits != nullptr) {
            (*_busyBits)[_index / 64] |= std::uint64_t{1} << (_index % 64);
        }
    }

    Guid _key;
    std::vector<std::uint64_t>* _busyBits = nullptr;
    std::size_t _index = 0;
    std::vector<Event> _consumers;
    std::vector<DelayedEvent> _delayedEvents;
    std::vector<Event> _needRemoveConsumers;
};

}  // namespace tarn
