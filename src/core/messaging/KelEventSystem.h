#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/messaging/ContextEventProducer.h"
#include "core/messaging/GuidMap.h"
#include "core/messaging/IdTable.h"
#include "core/messaging/TypedConsumers.h"
#include "core/messaging/Value.h"
#include "engine/base/Guid.h"

namespace tarn {

// The game's publish/subscribe bus. Components register consumers under an event identifier
// (`EventId`, or an AnyEvent for one known only at run time), any component sends; consumers run
// inside the send, in registration order. A consumer may be registered before the event was ever
// sent: it waits in a pending list and joins the producer that the first send creates. A screen
// change wipes the bus.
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

    // Registers a consumer and returns it, for a later RemoveEventConsumer. The consumer is a
    // method of `target` that takes exactly what the event carries, or nothing to ignore it;
    // the compiler refuses any other:
    //
    //   events.AddEventConsumer<&LockObject::ObtainKeyHandler>(EventId::ObtainKey, this);
    //   void LockObject::ObtainKeyHandler(KeyType key);
    //
    // A second method, taking the whole Value, hears of payloads of another kind, which only
    // an untyped send (AnyEvent) can deliver; without one they are dropped.
    template <auto Method, class Key, class C>
    Event AddEventConsumer(const Key& key, C* target) {
        return AddEventConsumer<Method, nullptr>(key, target);
    }
    template <auto Method, auto OnOtherPayload, class Key, class C>
    Event AddEventConsumer(const Key& key, C* target) {
        using T = typename Key::Payload;
        CheckConsumer<T, decltype(Method), decltype(OnOtherPayload)>();
        return AddConsumer(
            key, Event::BindTo<&detail::ConsumeWith<T, Method, OnOtherPayload, C>>(target));
    }
    // The same with a free (or static) function.
    template <auto Function, class Key>
    Event AddEventConsumer(const Key& key) {
        return AddEventConsumer<Function, nullptr>(key);
    }
    template <auto Function, auto OnOtherPayload, class Key>
    Event AddEventConsumer(const Key& key) {
        using T = typename Key::Payload;
        CheckConsumer<T, decltype(Function), decltype(OnOtherPayload)>();
        return AddConsumer(
            key, Event::Bind<&detail::ConsumeWithFunction<T, Function, OnOtherPayload>>());
    }
    // The same with a callable (a lambda), which is equal only to its own copies.
    template <class Key, class F>
    Event AddEventConsumer(const Key& key,
                           F&& consumer) requires(!std::is_same_v<std::decay_t<F>, Event>) {
        using T = typename Key::Payload;
        CheckConsumer<T, std::decay_t<F>, std::nullptr_t>();
        return AddConsumer(
            key, Event::FromCallable([f = std::forward<F>(consumer)](const Value& v) {
                detail::Consume<T, detail::kIgnores<std::decay_t<F>>>(v, f, [](const Value&) {});
            }));
    }
    // A ready consumer, on an identifier known only at run time.
    Event AddEventConsumer(const AnyEvent& key, const Event& eventConsumer) {
        return AddConsumer(key, eventConsumer);
    }

    // Immediate send: every current consumer is called before this returns. The payload is
    // what the event declares, converted as a function argument would be; anything else does
    // not compile.
    template <class Key>
    void SendEvent(const Key& eventId) requires(std::is_void_v<typename Key::Payload> ||
                                                std::is_same_v<typename Key::Payload, Value>) {
        Send(eventId, Value());
    }
    template <class Key>
    void SendEvent(const Key& eventId, const typename Key::Payload& payload) requires(
        !std::is_void_v<typename Key::Payload>) {
        Send(eventId, Value(payload));
    }

    // Delayed send: delivered by the first tick after which less than nothing is left of
    // `deltaTime` seconds.
    template <class Key>
    void SendEvent(const Key& eventId,
                   float deltaTime) requires(std::is_void_v<typename Key::Payload>) {
        SendDelayed(eventId, deltaTime, Value());
    }
    template <class Key>
    void SendEvent(
        const Key& eventId, float deltaTime,
        const typename Key::Payload& payload) requires(!std::is_void_v<typename Key::Payload>) {
        SendDelayed(eventId, deltaTime, Value(payload));
    }

    // On an untyped identifier a bare number would be a payload or a delay by accident: write
    // SendEvent(id, Value(2.5f)) for the one and SendEvent(id, 2.5f, Value()) for the other.
    void SendEvent(const AnyEvent& eventId, float) = delete;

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

    template <class T, class F, class Reject>
    static void CheckConsumer() {
        static_assert(detail::kTakesPayload<T, F>,
                      "an event consumer takes the event's payload type, by value or by const "
                      "reference, or nothing");
        static_assert(detail::kIsRejection<Reject>,
                      "a consumer of payloads of another kind takes const Value&");
    }

    Event AddConsumer(const Guid& key, const Event& eventConsumer);

    template <class Key>
    void Send(const Key& eventId, const Value& value) {
        if (detail::eventTraceHook) [[unlikely]] {
            detail::TraceEvent(EventTraceKind::Sent, eventId, 0.0f, value);
        }
        ProducerOf(eventId).NotifyConsumers(value);
    }

    // The current producer of an identifier, made on its first send.
    ContextEventProducer& ProducerOf(const Guid& eventId) {
        ContextEventProducer* const* found = _events.Find(eventId);
        return found != nullptr ? **found : AddEventProducer(eventId);
    }
    // A table's entry finds it by its place in the table, without hashing its identifier: the
    // slot remembers the producer it found, for as long as no identifier gets another one.
    template <class Table>
    ContextEventProducer& ProducerOf(const TableId<Table>& eventId) {
        ProducerSlot& slot = tableSlots<Table>[eventId.Index()];
        if (slot.generation == _generation) [[likely]] {
            return *slot.producer;
        }
        ContextEventProducer& producer = ProducerOf(eventId.Get());
        slot = {&producer, _generation};
        return producer;
    }
    // What makes every slot stale: a producer made, removed or detached, or the bus cleared.
    void ProducersChanged() { ++_generation; }

    template <class Key>
    void SendDelayed(const Key& eventId, float deltaTime, const Value& value) {
        if (detail::eventTraceHook) [[unlikely]] {
            detail::TraceEvent(EventTraceKind::Queued, eventId, deltaTime, value);
        }
        ProducerOf(eventId).AddDelayedEvent(deltaTime, value);
    }

    // The first producer at or after `from` (in creation order) that may have queued work, or
    // the producer count when there is none.
    std::size_t NextBusy(std::size_t from) const;

    struct ProducerSlot {
        ContextEventProducer* producer = nullptr;
        std::uint64_t generation = 0;  // never the bus's own before a lookup fills it
    };
    // One slot per entry of each event table (there is one bus, so they need no owner).
    template <class Table>
    static inline constinit std::array<ProducerSlot, Table::Count> tableSlots{};
    std::uint64_t _generation = 1;

    std::vector<std::unique_ptr<ContextEventProducer>> _eventsList;
    GuidMap<ContextEventProducer*> _events;
    GuidMap<std::vector<Event>> _notAddedEventConsumers;
    std::vector<std::uint64_t> _busy;  // one bit per entry of _eventsList
};

}  // namespace tarn
