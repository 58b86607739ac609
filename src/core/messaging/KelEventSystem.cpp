#include "core/messaging/KelEventSystem.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tarn {

Event KelEventSystem::AddConsumer(const Guid& key, const Event& eventConsumer) {
    if (ContextEventProducer** producer = _events.Find(key)) {
        (*producer)->AddEventConsumer(eventConsumer);
    } else {
        _notAddedEventConsumers[key].push_back(eventConsumer);
    }
    return eventConsumer;
}

void KelEventSystem::Update(float deltaTime) {
    // Producers without queued work would do nothing: visit only the others, still in
    // creation order, and look again after each one, since a consumer may queue work on a
    // later producer (visited in this tick) or clear the bus (the tick ends).
    detail::EventScope scope;
    for (std::size_t i = NextBusy(0); i < _eventsList.size(); i = NextBusy(i + 1)) {
        ContextEventProducer& producer = *_eventsList[i];
        producer.Update(deltaTime);
        // A consumer may have cleared the bus during the call, so the entry is matched by address
        // before the producer is touched again. The bit stays set while events remain queued.
        if (i < _eventsList.size() && _eventsList[i].get() == &producer && !producer.HasQueued()) {
            _busy[i / 64] &= ~(std::uint64_t{1} << (i % 64));
        }
    }
}

std::size_t KelEventSystem::NextBusy(std::size_t from) const {
    std::size_t count = _eventsList.size();
    for (std::size_t word = from / 64; word * 64 < count; ++word) {
        std::uint64_t bits = _busy[word];
        if (word == from / 64) {
            // Masks off the producers before `from`, in the first word only. From 70, word 1 keeps
            // bits 6 to 63; if bit 9 is then the lowest one set, the result is 64 + 9 = 73.
            bits &= ~std::uint64_t{0} << (from % 64);
        }
        if (bits != 0) {
            return std::min(count, word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        }
    }
    return count;
}

void KelEventSystem::ClearAll() {
    // Empty the bus first, so that anything a dropped consumer does on its way out finds a
    // clean bus rather than a half-cleared one.
    ProducersChanged();
    GuidMap<ContextEventProducer*> events = std::exchange(_events, {});
    std::vector<std::unique_ptr<ContextEventProducer>> producers = std::exchange(_eventsList, {});
    GuidMap<std::vector<Event>> pending = std::exchange(_notAddedEventConsumers, {});
    _busy.clear();

    for (const std::unique_ptr<ContextEventProducer>& producer : producers) {
        ContextEventProducer* const* current = events.Find(producer->Key());
        if (current != nullptr && *current == producer.get()) {
            producer->RemoveAllConsumers();
        }
        producer->DropQueued();
        producer->_busyBits = nullptr;
    }
    if (detail::eventGraveyard.Busy()) {
        for (std::unique_ptr<ContextEventProducer>& producer : producers) {
            detail::eventGraveyard.Park(std::move(producer));
        }
    }
}

void KelEventSystem::ClearDelayedEvents(const Guid& eventId) {
    if (ContextEventProducer** producer = _events.Find(eventId)) {
        (*producer)->RemoveAllDelayedEvents();
    }
}

void KelEventSystem::RemoveEventConsumer(const Guid& eventId, const Event& eventConsumer) {
    if (ContextEventProducer** producer = _events.Find(eventId)) {
        (*producer)->RemoveConsumer(eventConsumer);
    }
    if (std::vector<Event>* waiting = _notAddedEventConsumers.Find(eventId)) {
        std::erase(*waiting, eventConsumer);
    }
}

void KelEventSystem::RemoveEventConsumers(const Guid& eventId) {
    ProducersChanged();
    _events.Erase(eventId);
}

ContextEventProducer& KelEventSystem::AddEventProducer(const Guid& key) {
    _eventsList.push_back(std::make_unique<ContextEventProducer>(key));
    ContextEventProducer& producer = *_eventsList.back();
    producer._index = _eventsList.size() - 1;
    producer._busyBits = &_busy;
    if (_busy.size() * 64 < _eventsList.size()) {
        _busy.push_back(0);
    }
    _events.InsertOrAssign(key, &producer);
    ProducersChanged();
    if (std::vector<Event>* waiting = _notAddedEventConsumers.Find(key)) {
        producer.AddEventConsumers(*waiting);
        _notAddedEventConsumers.Erase(key);
    }
    return producer;
}

void KelEventSystem::RemoveEventProducer(const Guid& key) {
    ContextEventProducer** producer = _events.Find(key);
    if (producer == nullptr) {
        return;
    }
    // The producer stays in the tick list; its queued events then reach nobody.
    (*producer)->RemoveAllConsumers();
    _events.Erase(key);
    ProducersChanged();
    _notAddedEventConsumers.Erase(key);
}

ContextEventProducer* KelEventSystem::FindEventProducer(const Guid& key) {
    ContextEventProducer** producer = _events.Find(key);
    return producer != nullptr ? *producer : nullptr;
}

}  // namespace tarn
