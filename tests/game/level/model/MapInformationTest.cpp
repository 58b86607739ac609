/*
 * Pins down the level data that other code relies on without checking: the map's bounds, the
 * templates recognised by name, and the numbers of the rotating block types. The bounds are
 * computed on the first request and then kept, so centre and size must be set before anyone asks.
 * The other two tests walk through tables of inputs and expected answers.
 */
#include <gtest/gtest.h>

#include "game/level/model/MapInformation.h"
#include "game/level/model/RotatePlatformType.h"

namespace tarn {
namespace {

TEST(MapInformation, MapRectIsComputedOnceFromCentreAndSize) {
    MapInformation info;
    EXPECT_EQ(info.mapCenter, Vector2());
    EXPECT_TRUE(info.MapObjectInformations().empty());

    info.mapCenter = {1, 2};
    info.size = {10, 6};
    // The corner is the centre less half the size: 1 - 5 = -4 and 2 - 3 = -1.
    EXPECT_EQ(info.MapRect(), Rect(-4, -1, 10, 6));

    // The map viewing mode keeps the bounds it saw first.
    info.size = {20, 20};
    info.mapCenter = {5, 5};
    // Computed afresh this would be (-5, -5, 20, 20).
    EXPECT_EQ(info.MapRect(), Rect(-4, -1, 10, 6));
}

TEST(MapInformation, SpecialTemplatesAreFoundAnywhereInThePathWithCaseKept) {
    struct Case {
        const char* path;
        bool playerPosition;
        bool rotateBlock;
    };
    // A match anywhere counts, so a new template whose name merely contains one of these words is
    // treated as special too.
    const Case cases[] = {
        {"PlayerPosition", true, false},
        {"Prefab/Map/PlayerPosition", true, false},
        {"Prefab/PlayerPositionMarker", true, false},
        {"Prefab/playerposition", false, false},
        {"Prefab/Player", false, false},
        {"RotateBlock/Variant", false, true},
        {"Prefab/Map/RotateBlock", false, true},
        {"Prefab/Map/BigRotateBlock2", false, true},
        {"Prefab/Map/rotateBlock", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        MapObjectInformation entry;
        entry.prefabPath = c.path;
        EXPECT_EQ(entry.IsPlayerPosition(), c.playerPosition) << c.path;
        EXPECT_EQ(entry.IsRotateBlock(), c.rotateBlock) << c.path;
    }
}

// Saved levels hold these numbers, so reordering the types would turn blocks in existing files
// into others.
TEST(RotatePlatformType, KeepsTheNumbersOfTheLevelFiles) {
    struct Case {
        RotatePlatformType type;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {RotatePlatformType::LeftTop, 0, "LeftTop"},
        {RotatePlatformType::LeftRight, 1, "LeftRight"},
        {RotatePlatformType::TopRight, 2, "TopRight"},
        {RotatePlatformType::LeftBottom, 3, "LeftBottom"},
        {RotatePlatformType::TopBottom, 4, "TopBottom"},
        {RotatePlatformType::RightBottom, 5, "RightBottom"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        EXPECT_STREQ(ToString(c.type), c.name);
        EXPECT_TRUE(IsRotatePlatformType(c.number));
    }
    // The numbers just outside 0 to 5 are refused.
    EXPECT_FALSE(IsRotatePlatformType(-1));
    EXPECT_FALSE(IsRotatePlatformType(6));
}

}  // namespace
}  // namespace tarn
