// Counts heap allocations around a send. This file replaces the program's global allocation
// functions with ones that count while `counting` is set; the memory itself comes from
// malloc, which the sanitizers watch as usual.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/messaging/KelEventSystem.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

void* AllocateNoThrow(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

// Counts the allocations made by `f`.
template <class F>
int AllocationsIn(F&& f) {
    allocations = 0;
    counting = true;
    f();
    counting = false;
    return allocations.load();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace tarn {
namespace {

struct Counter {
    int total = 0;
    void Add(int v) { total += v; }
};

TEST(SendAllocation, AnImmediateSendAllocatesNothingOnceItsProducerExists) {
    KelEventSystem& bus = KelEventSystem::Instance();
    bus.ClearAll();
    EventKey<int> id{Guid::NewV4()};
    Counter bound;
    int seen = 0;
    std::string owned(64, 'o');
    bus.AddEventConsumer<&Counter::Add>(id, &bound);
    bus.AddEventConsumer(id, [&seen, owned](int) { seen += static_cast<int>(owned.size()); });
    bus.SendEvent(id, 1);  // makes the producer

    int n = AllocationsIn([&] {
        bus.SendEvent(id, 2);
        bus.SendEvent(id, 3);
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(bound.total, 6);
    EXPECT_EQ(seen, 3 * 64);

    // A send that makes a producer does allocate: the count is not blind to the bus.
    EXPECT_GT(AllocationsIn([&] { bus.SendEvent(EventKey<int>(Guid::NewV4()), 1); }), 0);
    bus.ClearAll();
}

}  // namespace
}  // namespace tarn
