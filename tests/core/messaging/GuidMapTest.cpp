#include "core/messaging/GuidMap.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace tarn {
namespace {

// Random inserts and erases over a small pool of keys, checked against the standard map
// after every step: the pool keeps the table dense, so probes collide and erases shift.
TEST(GuidMap, AgreesWithAStandardMapThroughInsertsAndErases) {
    std::mt19937 random(12345);
    std::vector<Guid> pool;
    for (int i = 0; i < 40; ++i) {
        pool.push_back(i % 2 == 0 ? Guid::NewV4() : Guid(0, static_cast<std::uint64_t>(i)));
    }
    GuidMap<int> map;
    std::unordered_map<Guid, int> expected;
    for (int step = 0; step < 4000; ++step) {
        const Guid& key = pool[random() % pool.size()];
        switch (random() % 3) {
            case 0:
                map.InsertOrAssign(key, step);
                expected[key] = step;
                break;
            case 1:
                EXPECT_EQ(map.Erase(key), expected.erase(key) == 1);
                break;
            default:
                map[key] += 1;
                expected[key] += 1;
                break;
        }
        ASSERT_EQ(map.Size(), expected.size());
        for (const Guid& probe : pool) {
            const int* found = map.Find(probe);
            auto it = expected.find(probe);
            ASSERT_EQ(found != nullptr, it != expected.end()) << "step " << step;
            if (found != nullptr) {
                ASSERT_EQ(*found, it->second);
            }
        }
    }
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(pool[0]), nullptr);
}

}  // namespace
}  // namespace tarn
