/*
 * Does the queued work of one event's producer and parks what is dropped while a notification or
 * tick runs. Tick delivers due events through NotifyConsumers before it applies removals, so a
 * consumer scheduled for removal still receives the events due in that tick. Parked items are
 * freed when the outermost EventScope ends.
 */
#include "core/messaging/ContextEventProducer.h"

#include <algorithm>
#include <utility>

namespace tarn {

namespace detail {

constinit EventGraveyard eventGraveyard;

namespace {

struct Parked {
    std::vector<Event> consumers;
    std::vector<std::unique_ptr<ContextEventProducer>> producers;
};

Parked& ParkedItems() {
    static Parked parked;
    return parked;
}

}  // namespace

void TraceEvent(EventTraceKind kind, const Guid& eventId, float delay, const Value& value) {
    eventTraceHook(EventTrace{kind, eventId, delay, value});
}

void EventGraveyard::Park(Event&& consumer) {
    ParkedItems().consumers.push_back(std::move(consumer));
    hasDead = true;
}

void EventGraveyard::Park(std::unique_ptr<ContextEventProducer>&& producer) {
    ParkedItems().producers.push_back(std::move(producer));
    hasDead = true;
}

void EventGraveyard::Free() {
    // Freeing may run a callable's destructor; let it find an empty graveyard.
    std::vector<std::unique_ptr<ContextEventProducer>> deadProducers;
    std::vector<Event> deadConsumers;
    deadProducers.swap(ParkedItems().producers);
    deadConsumers.swap(ParkedItems().consumers);
    // Cleared before the locals are destroyed, so a destructor that parks something sets it again.
    hasDead = false;
}

}  // namespace detail

void ContextEventProducer::AddEventConsumers(const std::vector<Event>& consumers) {
    _consumers.insert(_consumers.end(), consumers.begin(), consumers.end());
}

void ContextEventProducer::RemoveAllConsumers() {
    if (detail::eventGraveyard.Busy()) {
        for (Event& consumer : _consumers) {
            detail::eventGraveyard.Park(std::move(consumer));
        }
    }
    _consumers.clear();
}

void ContextEventProducer::Tick(float deltaTime) {
    // Events queued by a consumer during this loop land at the end and are visited too.
    for (std::size_t i = 0; i < _delayedEvents.size();) {
        DelayedEvent& event = _delayedEvents[i];
        float left = event.WaitTime - deltaTime;
        event.WaitTime = left;
        // Exactly zero left still waits: 0.5 seconds at 0.25 per tick goes out on the third tick,
        // at -0.25.
        if (!(left < 0.0f)) {
            ++i;
            continue;
        }
        // Take it off the queue before delivering: the consumers may queue or clear events.
        Value due = event.Value;
        // The erase ends the reference `event` and moves the next event to index i, which is why i
        // stays put here.
        _delayedEvents.erase(_delayedEvents.begin() + static_cast<std::ptrdiff_t>(i));
        if (detail::eventTraceHook) [[unlikely]] {
            detail::TraceEvent(EventTraceKind::Delivered, _key, left, due);
        }
        NotifyConsumers(due);
    }

    if (_needRemoveConsumers.empty()) {
        return;
    }
    // Swapped out so that a removal scheduled while a callable is destroyed waits for the next
    // tick instead of changing the list being walked.
    std::vector<Event> removals;
    removals.swap(_needRemoveConsumers);
    for (const Event& removal : removals) {
        // Takes the first match only; a removal that matches nothing is ignored.
        auto found = std::find(_consumers.begin(), _consumers.end(), removal);
        if (found != _consumers.end()) {
            if (detail::eventGraveyard.Busy()) {
                detail::eventGraveyard.Park(std::move(*found));
            }
            _consumers.erase(found);
        }
    }
}

void ContextEventProducer::DropQueued() {
    _delayedEvents.clear();
    _needRemoveConsumers.clear();
}

}  // namespace tarn
