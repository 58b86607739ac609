#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "engine/base/BoxGrid.h"

namespace tarn {
namespace {

// Whether two boxes meet, edges included (what a camera's view test counts as seen).
bool Meet(const Rect& a, const Rect& b) {
    return a.XMax() >= b.x && b.XMax() >= a.x && a.YMax() >= b.y && b.YMax() >= a.y;
}

std::map<int, int> Visits(const BoxGrid<int>& grid, const Rect& area) {
    std::map<int, int> visits;
    grid.ForEachNear(area, [&visits](int item) { ++visits[item]; });
    return visits;
}

TEST(BoxGrid, FindsEveryItemMeetingTheAreaOnceAfterPutsMovesAndRemovals) {
    // Random boxes of every size, boxes on cell edges and ones too big or not finite for cells,
    // moved and removed at random: every search must find, once each, at least every item
    // whose box meets the area, and nothing that is no longer there.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-30, 30);
    std::uniform_real_distribution<float> size(0, 6);
    const float inf = std::numeric_limits<float>::infinity();
    auto randomBox = [&](int i) -> Rect {
        switch (i % 10) {
            case 0:
                return {4.0f * float(i % 7), -8, 4, 4};  // on cell edges
            case 1:
                return {place(random), place(random), 0, 0};  // a point
            case 2:
                return {-500, -500, 1000, 1000};  // over many cells
            case 3:
                return {-inf, 0, inf, 1};
            default:
                return {place(random), place(random), size(random), size(random)};
        }
    };
    BoxGrid<int> grid(4.0f);
    std::vector<Rect> boxes(200);
    std::vector<BoxGrid<int>::Place> places(boxes.size());
    std::vector<bool> present(boxes.size(), false);
    for (int round = 0; round < 20; ++round) {
        for (int n = 0; n < 60; ++n) {
            const int i = int(random() % boxes.size());
            if (random() % 4 == 0) {
                grid.Remove(i, places[i]);
                present[i] = false;
            } else {
                boxes[i] = randomBox(int(random()));
                grid.Put(i, boxes[i], places[i]);
                present[i] = true;
            }
        }
        ASSERT_EQ(grid.Size(), std::size_t(std::count(present.begin(), present.end(), true)));
        for (const Rect& area : {Rect{place(random), place(random), 16, 10}, Rect{-4, -4, 4, 4},
                                 Rect{-1e6f, -1e6f, 2e6f, 2e6f}, Rect{0, 0, 0, 0}}) {
            SCOPED_TRACE("round " + std::to_string(round) + ", area " + area.ToString());
            const std::map<int, int> visits = Visits(grid, area);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (present[i] && Meet(boxes[i], area)) {
                    EXPECT_EQ(visits.count(int(i)), 1u) << "missed " << boxes[i].ToString();
                }
            }
            for (const auto& [item, count] : visits) {
                EXPECT_EQ(count, 1) << "item " << item << " came " << count << " times";
                EXPECT_TRUE(present[std::size_t(item)]) << "item " << item << " was removed";
            }
        }
    }
    grid.Clear();
    EXPECT_EQ(grid.Size(), 0u);
    EXPECT_TRUE(Visits(grid, {-1e6f, -1e6f, 2e6f, 2e6f}).empty());
}

TEST(BoxGrid, AFarSearchDoesNotMeetItemsInOtherCells) {
    BoxGrid<int> grid(4.0f);
    std::vector<BoxGrid<int>::Place> places(3);
    grid.Put(0, {0, 0, 1, 1}, places[0]);
    grid.Put(1, {100, 100, 1, 1}, places[1]);
    grid.Put(2, {0, 0, 1, 1}, places[2]);
    grid.Put(2, {200, 0, 1, 1}, places[2]);  // moved away
    EXPECT_EQ(Visits(grid, {0.5f, 0.5f, 0.1f, 0.1f}), (std::map<int, int>{{0, 1}}));
    EXPECT_EQ(Visits(grid, {99, 99, 1, 1}), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(Visits(grid, {200.5f, 0.5f, 0, 0}), (std::map<int, int>{{2, 1}}));
}

}  // namespace
}  // namespace tarn
