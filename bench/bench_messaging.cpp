// The event bus beside two yardsticks: the same number of plain calls through std::function
// (what a send cannot beat) and the same signal through boost::signals2 (a general-purpose
// signal library). Every consumer does the same small piece of work in every variant.
//
// The bus is set up as in the play screen: every event of the game's table has a producer.
// The event measured carries a number, sent and consumed through its declared type as the
// game's events are; the yardsticks hand the same number over in a Value.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <functional>
#include <utility>
#include <vector>

#include "core/messaging/EventId.h"
#include "core/messaging/IdTable.h"
#include "core/messaging/KelEventSystem.h"

namespace tarn {
namespace {

struct Worker {
    long total = 0;
    void OnEvent(int value) {
        total += value;
        benchmark::DoNotOptimize(total);
    }
};

// The same work for the yardsticks, which hand the number over in a Value.
struct ValueWorker {
    long total = 0;
    void OnEvent(const Value& value) {
        total += value.As<int>();
        benchmark::DoNotOptimize(total);
    }
};

#define TARN_BENCH_EVENTS(EVENT) EVENT(Counted, int)
struct BenchEventId {
    TARN_ID_TABLE(BenchEventId, TARN_BENCH_EVENTS)
    TARN_BENCH_EVENTS(TARN_EVENT_ENTRY)
};

// A bus holding a producer for each game event, plus `consumers` workers on `id`.
struct PlayScreenBus {
    KelEventSystem& bus = KelEventSystem::Instance();
    static constexpr auto id = BenchEventId::Counted;
    std::vector<Worker> workers;

    explicit PlayScreenBus(int consumers) : workers(static_cast<std::size_t>(consumers)) {
        bus.ClearAll();
        for (const Guid& event : EventId::Ids()) {
            bus.SendEvent(AnyEvent(event));
        }
        for (Worker& w : workers) {
            bus.AddEventConsumer<&Worker::OnEvent>(id, &w);
        }
    }
    ~PlayScreenBus() { bus.ClearAll(); }
};

std::vector<std::function<void(const Value&)>> Functions(std::vector<ValueWorker>& workers) {
    std::vector<std::function<void(const Value&)>> fns;
    for (ValueWorker& w : workers) {
        fns.emplace_back([&w](const Value& v) { w.OnEvent(v); });
    }
    return fns;
}

void Connect(boost::signals2::signal<void(const Value&)>& signal,
             std::vector<ValueWorker>& workers) {
    for (ValueWorker& w : workers) {
        signal.connect([&w](const Value& v) { w.OnEvent(v); });
    }
}

void BM_Send_Bus(benchmark::State& state) {
    PlayScreenBus setup(static_cast<int>(state.range(0)));
    int payload = 1;
    benchmark::DoNotOptimize(payload);
    for (auto _ : state) {
        setup.bus.SendEvent(setup.id, payload);
    }
}

void BM_Send_StdFunction(benchmark::State& state) {
    std::vector<ValueWorker> workers(static_cast<std::size_t>(state.range(0)));
    auto fns = Functions(workers);
    benchmark::DoNotOptimize(fns.data());
    Value payload(1);
    for (auto _ : state) {
        for (std::size_t i = 0; i < fns.size(); ++i) {
            fns[i](payload);
        }
    }
}

void BM_Send_Signals2(benchmark::State& state) {
    std::vector<ValueWorker> workers(static_cast<std::size_t>(state.range(0)));
    boost::signals2::signal<void(const Value&)> signal;
    Connect(signal, workers);
    Value payload(1);
    for (auto _ : state) {
        signal(payload);
    }
}

// A delayed send with no delay, then one frame's tick, which delivers it.
void BM_DelayedAndTick_Bus(benchmark::State& state) {
    PlayScreenBus setup(1);
    int payload = 1;
    benchmark::DoNotOptimize(payload);
    for (auto _ : state) {
        setup.bus.SendEvent(setup.id, 0.0f, payload);
        setup.bus.Update(0.016f);
    }
}

void BM_DelayedAndTick_StdFunction(benchmark::State& state) {
    std::vector<ValueWorker> workers(1);
    auto fns = Functions(workers);
    benchmark::DoNotOptimize(fns.data());
    Value payload(1);
    for (auto _ : state) {
        fns[0](payload);
    }
}

// The signal behind the smallest possible queue of its own.
void BM_DelayedAndTick_Signals2(benchmark::State& state) {
    std::vector<ValueWorker> workers(1);
    boost::signals2::signal<void(const Value&)> signal;
    Connect(signal, workers);
    std::vector<std::pair<float, Value>> queue;
    queue.reserve(4);
    Value payload(1);
    for (auto _ : state) {
        queue.emplace_back(0.0f, payload);
        for (std::size_t i = 0; i < queue.size();) {
            queue[i].first -= 0.016f;
            if (queue[i].first < 0.0f) {
                Value due = queue[i].second;
                queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
                signal(due);
            } else {
                ++i;
            }
        }
    }
}

BENCHMARK(BM_Send_Bus)->Arg(1)->Arg(10);
BENCHMARK(BM_Send_StdFunction)->Arg(1)->Arg(10);
BENCHMARK(BM_Send_Signals2)->Arg(1)->Arg(10);
BENCHMARK(BM_DelayedAndTick_Bus);
BENCHMARK(BM_DelayedAndTick_StdFunction);
BENCHMARK(BM_DelayedAndTick_Signals2);

}  // namespace
}  // namespace tarn

BENCHMARK_MAIN();
