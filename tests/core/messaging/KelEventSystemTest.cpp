/*
 * Pins down the event bus: who hears a send and in what order, when delayed events fall due, and
 * what happens when consumers change the bus while it is calling them. Consumers append to a
 * shared list of calls, and a test compares that list with the exact sequence expected. The first
 * send on an identifier, immediate or delayed, makes its producer; consumers registered before
 * that wait as pending and join it then. Update moves time on, delivers due events and carries out
 * removals from producers. The bus is one process-wide object, so it is cleared before and after a
 * test.
 */
#include "core/messaging/KelEventSystem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarn {
namespace {

// Writes "name:payload" into a shared call list; bound by method, so it has an identity.
struct Recorder {
    // Not owned: it points at the fixture's list, which outlives the recorders.
    std::vector<std::string>* calls;
    std::string name;
    void OnEvent(const Value& value) { calls->push_back(name + ":" + value.ToString()); }
    // The consumer refers to this object by address. One made again from the same recorder equals
    // the first, which is how the removal tests name what to remove; the recorder must stay in
    // place while it is registered.
    Event Consumer() { return Event::Bind<&Recorder::OnEvent>(this); }
};

class KelEventSystemTest : public ::testing::Test {
  protected:
    void SetUp() override { bus.ClearAll(); }
    void TearDown() override {
        bus.ClearAll();
        // The hook is static and may refer to a test's local variables, so it is taken off here
        // too.
        KelEventSystem::SetTrace({});
    }

    Recorder MakeRecorder(const std::string& name) { return Recorder{&calls, name}; }

    KelEventSystem& bus = KelEventSystem::Instance();
    // Fresh random identifiers keep the tests apart from one another and from the game's own
    // events.
    AnyEvent id{Guid::NewV4()};
    AnyEvent other{Guid::NewV4()};
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(KelEventSystemTest, PendingConsumersJoinTheFirstSendAheadOfLaterOnes) {
    Recorder early = MakeRecorder("early"), late = MakeRecorder("late");
    bus.AddEventConsumer(id, early.Consumer());
    bus.AddEventConsumer(id, early.Consumer());     // twice: called twice
    EXPECT_EQ(bus.FindEventProducer(id), nullptr);  // registration makes no producer

    // This send makes the producer and moves the pending consumers into it in the order of
    // registration, before it calls them.
    bus.SendEvent(id, Value(1));
    bus.AddEventConsumer(id, late.Consumer());
    bus.SendEvent(id, Value(2));

    EXPECT_EQ(calls, (Calls{"early:1", "early:1", "early:2", "early:2", "late:2"}));
}

TEST_F(KelEventSystemTest, ASendNobodyHearsStillMakesTheProducerLaterConsumersJoin) {
    bus.SendEvent(id);
    ContextEventProducer* producer = bus.FindEventProducer(id);
    ASSERT_NE(producer, nullptr);

    Recorder r = MakeRecorder("r");
    bus.AddEventConsumer(id, r.Consumer());
    EXPECT_EQ(producer->ConsumerCount(), 1u);  // joined directly, not parked
    bus.SendEvent(id, Value(Vector2(1, 2)));
    EXPECT_EQ(calls, (Calls{"r:" + Value(Vector2(1, 2)).ToString()}));
    // Later sends reuse the producer that the unheard send made.
    EXPECT_EQ(bus.FindEventProducer(id), producer);
}

TEST_F(KelEventSystemTest, ConsumersAddedDuringANotificationRunInItAndNestedSendsRunAtOnce) {
    Recorder added = MakeRecorder("added"), nested = MakeRecorder("nested");
    bus.AddEventConsumer(other, nested.Consumer());
    // The flag lets the consumer add the other one a single time, however often it is called.
    bool registered = false;
    bus.AddEventConsumer(id, Event::FromCallable([&](const Value&) {
                             calls.push_back("first");
                             if (!registered) {
                                 registered = true;
                                 bus.AddEventConsumer(id, added.Consumer());
                             }
                             bus.SendEvent(other, Value(7));
                         }));

    // The nested send finishes inside the first consumer, so "nested:7" comes before "added:1".
    // The newcomer hears the very send during which it was added, with that send's payload.
    bus.SendEvent(id, Value(1));
    EXPECT_EQ(calls, (Calls{"first", "nested:7", "added:1"}));
}

// Adds up the numbers it hears, counts bare notices and notes payloads of another kind.
struct Tally {
    // Borrowed from the fixture, as in Recorder.
    std::vector<std::string>* calls;
    int total = 0;
    void Add(int n) { total += n; }
    void Notice() { calls->push_back("notice"); }
    void Odd(const Value& v) { calls->push_back("odd " + v.ToString()); }
};

TEST_F(KelEventSystemTest, TypedConsumersGetTheDeclaredPayloadAndOtherKindsGoAside) {
    // The typed key wraps the same identifier as the untyped one, so a send through either reaches
    // the same consumers.
    EventKey<int> counted{id};
    Tally tally{&calls};
    // The second method is where a payload goes when it is not the declared int; the first is not
    // called for it.
    bus.AddEventConsumer<&Tally::Add, &Tally::Odd>(counted, &tally);
    bus.AddEventConsumer<&Tally::Notice>(counted, &tally);  // takes nothing: ignores it
    int heard = 0;
    bus.AddEventConsumer(counted, [&](int n) { heard += n; });

    bus.SendEvent(counted, 2);
    // Add and the lambda take an int and must stay silent here, Odd receives the vector, and
    // Notice is called whatever the payload is.
    bus.SendEvent(id, Value(Vector2(1, 2)));  // only an untyped send can carry another kind

    EXPECT_EQ(tally.total, 2);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(calls, (Calls{"notice", "odd " + Value(Vector2(1, 2)).ToString(), "notice"}));
}

TEST_F(KelEventSystemTest, ATypedConsumerIsEqualToItselfMadeAgainSoItCanBeRemoved) {
    EventKey<int> counted{id};
    Tally a{&calls}, b{&calls};
    Event first = bus.AddEventConsumer<&Tally::Add>(counted, &a);
    Event again = bus.AddEventConsumer<&Tally::Add>(counted, &a);
    bus.AddEventConsumer<&Tally::Add>(counted, &b);
    EXPECT_EQ(first, again);
    // Naming an aside method makes a different consumer, although object and main method are the
    // same. The call also registers it, so b now adds each number twice.
    EXPECT_FALSE((first == bus.AddEventConsumer<&Tally::Add, &Tally::Odd>(counted, &b)));

    bus.SendEvent(counted, 1);
    bus.RemoveEventConsumer(counted, first);
    // The removal takes hold in this tick and takes one of a's two registrations: a gets 1 + 1 +
    // 10 = 12, while b, with both of its own, gets 2 + 20 = 22.
    bus.Update(0.016f);
    bus.SendEvent(counted, 10);
    EXPECT_EQ(a.total, 12);  // both registrations, then the one left
    EXPECT_EQ(b.total, 22);
}

// The names are listed once and used twice in the struct below, for the table and for the entries,
// so the two cannot drift apart.
#define TARN_TEST_EVENTS(EVENT) EVENT(Other, int) EVENT(Counted, int)
struct TestEventId {
    TARN_ID_TABLE(TestEventId, TARN_TEST_EVENTS)
    TARN_TEST_EVENTS(TARN_EVENT_ENTRY)
};

// A send on a table's entry remembers the producer it found; whatever gives the identifier
// another producer (or none), the next send must reach the consumers an untyped send on the
// same identifier reaches.
struct ProducerChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and are handed the bus
    // as an argument.
    void (*apply)(KelEventSystem& bus);
};

TEST_F(KelEventSystemTest, ATableEntrysSendReachesItsIdentifiersCurrentConsumersAfterAnyChange) {
    constexpr auto counted = TestEventId::Counted;
    const ProducerChange changes[] = {
        {"consumers detached",
         [](KelEventSystem& bus) { bus.RemoveEventConsumers(TestEventId::Counted); }},
        {"producer removed",
         [](KelEventSystem& bus) { bus.RemoveEventProducer(TestEventId::Counted); }},
        {"bus cleared", [](KelEventSystem& bus) { bus.ClearAll(); }},
        {"producer replaced",
         [](KelEventSystem& bus) { bus.AddEventProducer(TestEventId::Counted); }},
    };
    for (const ProducerChange& change : changes) {
        // Consumers from the previous round point at tallies that are gone by now, so the bus is
        // emptied before anything is sent.
        bus.ClearAll();
        Tally before{&calls}, after{&calls}, other{&calls};
        bus.AddEventConsumer<&Tally::Add>(counted, &before);
        bus.AddEventConsumer<&Tally::Add>(TestEventId::Other, &other);
        bus.SendEvent(counted, 1);
        bus.SendEvent(TestEventId::Other, 1000);  // an entry of its own, with a slot of its own
        bus.SendEvent(counted, 2);  // the second send finds the producer the first one did

        change.apply(bus);
        bus.AddEventConsumer<&Tally::Add>(counted, &after);
        bus.SendEvent(counted, 10);
        // The untyped send is the yardstick: both routes must reach the new consumer, which gives
        // 10 + 100 = 110. The old one stays at the 1 + 2 it had before the change.
        bus.SendEvent(AnyEvent(counted), Value(100));

        EXPECT_EQ(other.total, 1000) << change.name;
        EXPECT_EQ(before.total, 3) << change.name;
        EXPECT_EQ(after.total, 110) << change.name;
        // A single consumer proves that the old one did not come along to the current producer.
        EXPECT_EQ(bus.FindEventProducer(counted)->ConsumerCount(), 1u) << change.name;
    }
}

TEST_F(KelEventSystemTest, RemovingAConsumerTakesEffectAtTheNextTickOneRegistrationAtATime) {
    Recorder twice = MakeRecorder("twice"), stays = MakeRecorder("stays");
    bus.AddEventConsumer(id, twice.Consumer());
    bus.AddEventConsumer(id, stays.Consumer());
    bus.AddEventConsumer(id, twice.Consumer());
    bus.SendEvent(id, Value(0));
    calls.clear();

    // The removal is only noted here. A send before the next tick still reaches both
    // registrations.
    bus.RemoveEventConsumer(id, twice.Consumer());
    bus.RemoveEventConsumer(id, MakeRecorder("never registered").Consumer());  // silent
    bus.SendEvent(id, Value(1));
    EXPECT_EQ(calls, (Calls{"twice:1", "stays:1", "twice:1"}));  // not yet

    bus.Update(0.016f);
    calls.clear();
    // The order was twice, stays, twice. Dropping the first registration leaves stays in front.
    bus.SendEvent(id, Value(2));
    EXPECT_EQ(calls, (Calls{"stays:2", "twice:2"}));  // the first registration went
}

TEST_F(KelEventSystemTest, RemovingAPendingConsumerDropsEveryPendingRegistrationAtOnce) {
    Recorder a = MakeRecorder("a"), b = MakeRecorder("b");
    bus.AddEventConsumer(id, a.Consumer());
    bus.AddEventConsumer(id, b.Consumer());
    bus.AddEventConsumer(id, a.Consumer());
    // Pending consumers follow another rule: the removal works without a tick and takes both
    // registrations of a, not just one.
    bus.RemoveEventConsumer(id, a.Consumer());
    bus.SendEvent(id, Value(1));
    EXPECT_EQ(calls, (Calls{"b:1"}));
}

struct DelayCase {
    float delay;
    float frame;
    int deliveredOnTick;  // 0: not within four ticks
};

// GoogleTest finds this by the type's namespace, so it has to stand beside DelayCase. Failures
// then show the delay and frame in words.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << "delay " << c.delay << " in frames of " << c.frame;
}

class DelayedEventTiming : public KelEventSystemTest,
                           public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedEventTiming, IsDeliveredOnTheFirstTickThatLeavesLessThanNothing) {
    const DelayCase& c = GetParam();
    Recorder r = MakeRecorder("r");
    bus.AddEventConsumer(id, r.Consumer());
    // Even a delay of zero waits for a tick; nothing may arrive inside this call.
    bus.SendEvent(id, c.delay, Value(5));
    EXPECT_TRUE(calls.empty());

    int deliveredOn = 0;
    // The loop ends at the first delivery, so deliveredOn keeps the number of that tick, or 0 if
    // four ticks bring nothing.
    for (int tick = 1; tick <= 4 && deliveredOn == 0; ++tick) {
        bus.Update(c.frame);
        if (!calls.empty()) {
            deliveredOn = tick;
        }
    }
    EXPECT_EQ(deliveredOn, c.deliveredOnTick);
    if (deliveredOn != 0) {
        EXPECT_EQ(calls, (Calls{"r:5"}));
        EXPECT_TRUE(bus.FindEventProducer(id)->DelayedEvents().empty());
    }
}

// The values 0.5, 0.25 and 0 are exact in binary, so the wait really does reach zero in the last
// two cases and shows that zero is not yet due.
INSTANTIATE_TEST_SUITE_P(Frames, DelayedEventTiming,
                         ::testing::Values(DelayCase{0.5f, 0.2f, 3},    // 0.3, 0.1, -0.1
                                           DelayCase{0.0f, 0.2f, 1},    // no delay: next tick
                                           DelayCase{0.5f, 0.25f, 3},   // 0.25, exactly 0, -0.25
                                           DelayCase{0.0f, 0.0f, 0}));  // stays at exactly 0

TEST_F(KelEventSystemTest, DelayedEventCountsDownByEachFrame) {
    bus.SendEvent(id, 0.5f, Value());
    // The reference looks into the producer's own queue, so it shows the wait shrinking from tick
    // to tick. No consumer is needed for an event to be queued.
    const std::vector<DelayedEvent>& queue = bus.FindEventProducer(id)->DelayedEvents();
    bus.Update(0.2f);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_NEAR(queue[0].WaitTime, 0.3f, 1e-6f);
    bus.Update(0.2f);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_NEAR(queue[0].WaitTime, 0.1f, 1e-6f);
}

TEST_F(KelEventSystemTest, DueEventsArriveInQueueOrderWithEventsQueuedDuringTheTick) {
    bus.AddEventConsumer(
        id, Event::FromCallable([&](const Value& v) {
            calls.push_back("id:" + v.ToString());
            if (v == Value(1)) {
                bus.SendEvent(id, 0.0f, Value(3));  // joins this producer's queue: visited now
            }
            if (v == Value(2)) {
                bus.SendEvent(other, 0.0f, Value(9));  // a later producer: visited in this tick
            }
        }));
    bus.AddEventConsumer(other, Event::FromCallable([&](const Value& v) {
                             calls.push_back("other:" + v.ToString());
                             if (v == Value(1)) {
                                 bus.SendEvent(id, 0.0f,
                                               Value(4));  // that producer has ticked: next tick
                             }
                         }));
    // Within a producer the order of queueing decides, not the time left: 1 comes before 2
    // although 2 had the shorter delay. Producers take their turn in the order in which they were
    // made, here id and then other.
    bus.SendEvent(id, 0.3f, Value(1));
    bus.SendEvent(id, 0.1f, Value(2));
    bus.SendEvent(other, 0.2f, Value(1));  // a later producer ticks later

    bus.Update(0.5f);
    EXPECT_EQ(calls, (Calls{"id:1", "id:2", "id:3", "other:1", "other:9"}));
    calls.clear();
    // The event with payload 4 was queued after its producer's turn had passed, so it waited for
    // this tick.
    bus.Update(0.5f);
    EXPECT_EQ(calls, (Calls{"id:4"}));
}

TEST_F(KelEventSystemTest, TheTickFindsQueuedWorkAmongManyProducers) {
    std::vector<AnyEvent> ids;
    for (int i = 0; i < 70; ++i) {
        ids.emplace_back(Guid::NewV4());
        // A send that nobody hears is enough to make a producer, and this fixes the order in which
        // the tick visits them.
        bus.SendEvent(ids.back());  // producers in this order
    }
    for (int n : {3, 66, 68, 69}) {
        bus.AddEventConsumer(ids[n], Event::FromCallable([&, n](const Value&) {
                                 calls.push_back(std::to_string(n));
                                 if (n == 66) {
                                     bus.SendEvent(ids[68], 0.0f,
                                                   Value());  // later, in the next block of 64
                                     bus.SendEvent(ids[3], 0.0f, Value());  // earlier: next tick
                                 }
                             }));
    }
    // They are queued in the order 69, 66, 3, against the order of the producers, so the result
    // shows which of the two the tick follows.
    bus.SendEvent(ids[69], 0.1f, Value());
    bus.SendEvent(ids[66], 0.1f, Value());
    bus.SendEvent(ids[3], 0.5f, Value());

    // The first event on 3 has 0.3 s left. Producer 66 is due and queues work on 68, still ahead
    // in this tick, and on 3, already passed. Then 68 and 69 deliver.
    bus.Update(0.2f);
    EXPECT_EQ(calls, (Calls{"66", "68", "69"}));
    calls.clear();
    // The event that 66 queued on 3 falls due now and overtakes the older one, which still has 0.1
    // s to go.
    bus.Update(0.2f);
    EXPECT_EQ(calls, (Calls{"3"}));
    calls.clear();
    bus.Update(0.2f);
    EXPECT_EQ(calls, (Calls{"3"}));  // the first event on 3 ran out only now
}

TEST_F(KelEventSystemTest, ClearAllFromInsideAConsumerEndsEverythingAndLeavesAFreshBus) {
    Recorder after = MakeRecorder("after"), later = MakeRecorder("later");
    // The consumer owns its state: the screen change must not free it while it still runs.
    std::string screen(64, 'x');
    // The string is captured by value and is long enough to live on the heap in common standard
    // libraries, so reading it after ClearAll uses memory that belongs to the consumer itself.
    bus.AddEventConsumer(id, Event::FromCallable([this, screen](const Value&) {
                             KelEventSystem::Instance().ClearAll();
                             calls.push_back("changed screen " + std::to_string(screen.size()));
                         }));
    bus.AddEventConsumer(id, after.Consumer());
    bus.AddEventConsumer(other, later.Consumer());
    bus.SendEvent(other, 1.0f, Value(1));

    bus.SendEvent(id, Value(1));
    // The second consumer of the same send is not called once the bus has been cleared.
    EXPECT_EQ(calls, (Calls{"changed screen 64"}));
    EXPECT_EQ(bus.ProducerCount(), 0u);

    bus.Update(2.0f);  // the delayed event went with its producer
    bus.SendEvent(id, Value(2));
    bus.SendEvent(other, Value(2));
    EXPECT_EQ(calls, (Calls{"changed screen 64"}));
    // The two sends made new producers without consumers, so the count is back at two while the
    // list of calls has not grown.
    EXPECT_EQ(bus.ProducerCount(), 2u);
}

TEST_F(KelEventSystemTest, ClearAllDuringATickDeliversNothingMoreOfThatTick) {
    std::string screen(64, 'y');
    bus.AddEventConsumer(id, Event::FromCallable([this, screen](const Value& v) {
                             calls.push_back("id:" + v.ToString());
                             // Payload 2 is due on this same producer and payload 3 on a later
                             // one. Clearing must stop both, not just the rest of this queue.
                             KelEventSystem::Instance().ClearAll();
                             calls.push_back(screen.substr(0, 1));
                         }));
    Recorder r = MakeRecorder("other");
    bus.AddEventConsumer(other, r.Consumer());
    bus.SendEvent(id, 0.1f, Value(1));
    bus.SendEvent(id, 0.1f, Value(2));
    bus.SendEvent(other, 0.1f, Value(3));

    bus.Update(0.2f);
    EXPECT_EQ(calls, (Calls{"id:1", "y"}));
}

TEST_F(KelEventSystemTest, AConsumerRemovedByATickItRunsIsNotFreedUnderIt) {
    std::string state(64, 'z');
    Event self;
    // The captures differ on purpose: state is a copy owned by the consumer, while self refers to
    // the test's variable so that the consumer can name and then drop it.
    self = bus.AddEventConsumer(id, Event::FromCallable([this, state, &self](const Value&) {
                                    KelEventSystem::Instance().RemoveEventConsumer(id, self);
                                    self = Event();  // the bus now holds the only copy
                                    // The nested tick carries out the removal while this consumer
                                    // is still running. The bus has to keep it alive until the
                                    // call returns, or the next line would read freed memory.
                                    KelEventSystem::Instance().Update(0.0f);
                                    calls.push_back(state.substr(0, 2));
                                }));
    bus.SendEvent(id);
    // The consumer is gone by now, so this send adds nothing and "zz" appears once.
    bus.SendEvent(id);
    EXPECT_EQ(calls, (Calls{"zz"}));
}

TEST_F(KelEventSystemTest, DetachingConsumersLeavesQueuedEventsToThemAndNewcomersToANewProducer) {
    Recorder before = MakeRecorder("before"), after = MakeRecorder("after"),
             parked = MakeRecorder("parked");
    bus.AddEventConsumer(id, before.Consumer());
    bus.SendEvent(id, 0.1f, Value(1));
    ContextEventProducer* detached = bus.FindEventProducer(id);

    // The identifier loses its producer, but the producer itself lives on with its consumer and
    // its queued event.
    bus.RemoveEventConsumers(id);
    bus.AddEventConsumer(id, after.Consumer());  // pending: there is no producer now
    bus.RemoveEventConsumers(id);                // pending consumers are not touched
    bus.AddEventConsumer(id, parked.Consumer());
    // This send makes a new producer, which takes in the two pending consumers. The detached one
    // does not hear it.
    bus.SendEvent(id, Value(2));
    EXPECT_NE(bus.FindEventProducer(id), detached);
    EXPECT_EQ(calls, (Calls{"after:2", "parked:2"}));

    calls.clear();
    // The detached producer is still ticked, so the old event reaches the old consumer and nobody
    // else.
    bus.Update(0.2f);
    EXPECT_EQ(calls, (Calls{"before:1"}));
}

TEST_F(KelEventSystemTest, RemovingAProducerSilencesItsConsumersAndQueuedEvents) {
    Recorder r = MakeRecorder("r");
    bus.RemoveEventProducer(id);  // nothing to remove: nothing happens
    bus.ClearDelayedEvents(id);
    bus.AddEventConsumer(id, r.Consumer());
    bus.SendEvent(id, 0.1f, Value(1));
    // Unlike detaching, this drops the consumer and the queued event along with the producer, so
    // the tick below delivers nothing.
    bus.RemoveEventProducer(id);
    bus.Update(0.2f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus.FindEventProducer(id), nullptr);

    // The consumer has to be registered anew. Had the first registration survived, the final list
    // would hold "r:4" twice.
    bus.AddEventConsumer(id, r.Consumer());
    bus.SendEvent(id, 0.1f, Value(2));
    bus.SendEvent(id, 0.3f, Value(3));
    // Both waiting events go, but producer and consumer stay, so the event queued next is
    // delivered as usual.
    bus.ClearDelayedEvents(id);
    bus.SendEvent(id, 0.1f, Value(4));
    bus.Update(0.2f);
    EXPECT_EQ(calls, (Calls{"r:4"}));
}

TEST_F(KelEventSystemTest, AFailingConsumerStopsTheNotificationAndReachesTheSender) {
    Recorder r = MakeRecorder("r");
    bus.AddEventConsumer(
        id, Event::FromCallable([](const Value&) { throw std::runtime_error("broken consumer"); }));
    bus.AddEventConsumer(id, r.Consumer());
    // The bus lets the exception through to whoever sent the event, and the consumers after the
    // failing one are skipped.
    EXPECT_THROW(bus.SendEvent(id, Value(1)), std::runtime_error);
    EXPECT_TRUE(calls.empty());

    // The bus is intact afterwards: a screen change from a consumer is still safe.
    std::string state(64, 'w');
    bus.AddEventConsumer(other, Event::FromCallable([this, state](const Value&) {
                             KelEventSystem::Instance().ClearAll();
                             calls.push_back(state.substr(0, 1));
                         }));
    bus.SendEvent(other);
    EXPECT_EQ(calls, (Calls{"w"}));
}

TEST_F(KelEventSystemTest, TheTraceSeesSendsQueuedAndDeliveredEvents) {
    std::vector<EventTrace> seen;
    KelEventSystem::SetTrace(
        EventTraceHook::FromCallable([&](const EventTrace& t) { seen.push_back(t); }));
    // No consumer is registered in this test, and the hook reports the sends all the same.
    bus.SendEvent(id, Value(1));
    bus.SendEvent(other, 0.25f, Value(2));
    bus.Update(0.5f);
    // With the hook taken off, the last send goes unseen, which is why three records are expected
    // and not four.
    KelEventSystem::SetTrace({});
    bus.SendEvent(id, Value(3));

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, EventTraceKind::Sent);
    EXPECT_EQ(seen[0].eventId, id);
    EXPECT_EQ(seen[0].value, Value(1));
    EXPECT_EQ(seen[1].kind, EventTraceKind::Queued);
    EXPECT_EQ(seen[1].eventId, other);
    EXPECT_FLOAT_EQ(seen[1].delay, 0.25f);
    EXPECT_EQ(seen[2].kind, EventTraceKind::Delivered);
    EXPECT_EQ(seen[2].eventId, other);
    EXPECT_EQ(seen[2].value, Value(2));
    // On delivery the delay is the time left after the tick, 0.25 - 0.5 = -0.25, and so tells how
    // late the event came.
    EXPECT_FLOAT_EQ(seen[2].delay, -0.25f);
}

}  // namespace
}  // namespace tarn
