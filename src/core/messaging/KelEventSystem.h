#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/messaging/ContextEventProducer.h"
#include "core/messaging/GuidMap.h"
#include "core/messaging/Value.h"
#include "engine/base/Guid.h"

namespace tarn {

// The game's publish/subscribe bus. Components register consumers under an event identifier
// (`EventId`), any component sends; consumers run inside the send, in registration order.
// A consumer may be registered before the event was ever sent: it waits in a pending list
// and joins the producer that the first send creates. A screen change wipes the bus.
//
// Single game thread. Consumers may send, register, ask for removals and even clear the whole
// bus while they are being notified; whatever is dropped meanwhile is freed only once no
// notification or tick runs any more.
class KelEventSystem {
  public:
    static KelEventSystem& Instance() {
        // Never destroyed: components may still talk to the bus while the program winds down.
        static KelEventSystem* const instance = new KelEventSystem();
        return *instance;
    }

    KelEventSystem(const KelEventSystem&) = delete;
    KelEventSystem& operator=(const KelEventSystem&) = delete;

    // Registers a consumer and returns it, for a later RemoveEventConsumer.
    Event AddEventConsumer(const Guid& key, const Event& eventConsumer);

    // Immediate send: every current consumer is called before this returns.
    void SendEvent(const Guid& eventId, const Value& value = Value()) {
        if (detail::eventTraceHook) [[unlikely]] {
            detail::TraceEvent(EventTraceKind::Sent, eventId, 0.0f, value);
        }
        ContextEventProducer* const* found = _events.Find(eventId);
        ContextEventProducer& producer = found != nullptr ? **found : AddEventProducer(eventId);
        producer.NotifyConsumers(value);
    }

    // Delayed send: delivered by the first tick after which less than nothing is left of
    // `deltaTime` seconds.
    void SendEvent(const Guid& eventId, float deltaTime, const Value& value);

    // Numbers travel wrapped: SendEvent(id, Value(2.5f)) sends a number, SendEvent(id, 2.5f,
    // Value()) sends nothing in 2.5 seconds. The bare form would be one or the other by accident.
    void SendEvent(const Guid& eventId, float) = delete;

    // The tick, once per frame (the scene's event updater): every producer in creation order
    // advances its delayed events and applies its scheduled removals.
    void Update(float deltaTime);

    // Forgets every producer, consumer, pending consumer and queued delayed event.
    void ClearAll();
    void ClearDelayedEvents(const Guid& eventId);

    // Removes one registration of `eventConsumer` at the next tick; until then it still
    // receives events. Pending registrations of it go at once.
    void RemoveEventConsumer(const Guid& eventId, const Event& eventConsumer);

    // Detaches everyone registered so far: the next send makes a fresh producer, which the
    // consumers registered from now on join. Delayed events already queued still reach the
    // detached consumers when due.
    void RemoveEventConsumers(const Guid& eventId);

    ContextEventProducer& AddEventProducer(const Guid& key);
    void RemoveEventProducer(const Guid& key);

    // The current producer of an identifier, or nullptr before its first send.
    ContextEventProducer* FindEventProducer(const Guid& key);
    // Producers made since the last ClearAll, detached ones included.
    std::size_t ProducerCount() const { return _eventsList.size(); }

    // Lets a tool watch every send; an empty hook stops watching.
    static void SetTrace(const EventTraceHook& hook) { detail::eventTraceHook = hook; }

  private:
    KelEventSystem() = default;

    // The first producer at or after `from` (in creation order) that may have queued work, or
    // the producer count when there is none.
    std::size_t NextBusy(std::size_t from) const;

    std::vector<std::unique_ptr<ContextEventProducer>> _eventsList;
    GuidMap<ContextEventProducer*> _events;
    GuidMap<std::vector<Event>> _notAddedEventConsumers;
    std::vector<std::uint64_t> _busy;  // one bit per entry of _eventsList
};

}  // namespace tarn
