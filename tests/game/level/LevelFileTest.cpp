/*
 * Checks the reading and writing of level JSON from three sides: levels that must come through
 * unchanged, input that is read leniently, and input that must be refused with an exact place.
 * Most tests hand text straight to the parser and compare the resulting model; the last two go
 * through files in a temporary directory. Refusals share one pattern: the call sits in a try
 * block, ADD_FAILURE right after it catches input that was accepted, and the handler compares the
 * parts of the MapFormatError. Number tests compare bit patterns where ordinary float equality
 * would be too weak.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/level/LevelFile.h"
#include "game/level/model/MapInformation.h"

namespace tarn {
namespace {

// A small level as the game writes it: a start marker, a wall with two boxes and a turned
// rotating block.
const std::string kLevel =
    R"({"mapCenter":{"x":1.5,"y":-2},"size":{"x":20,"y":12.25},)"
    R"("startPlayerPosition":{"x":0,"y":0},"_mapObjectInformations":[)"
    R"({"position":{"x":-3,"y":4},"size":{"x":1,"y":1},"rotation":{"x":0,"y":0,"z":0},)"
    R"("prefabPath":"Prefab/Map/PlayerPosition","state":0,"colliders":[]},)"
    R"({"position":{"x":0.1,"y":-7.3},"size":{"x":2,"y":0.5},"rotation":{"x":0,"y":0,"z":90},)"
    R"("prefabPath":"Prefab/Map/Wall","state":0,"colliders":[)"
    R"({"offset":{"x":0,"y":0.25},"size":{"x":1,"y":0.5}},)"
    R"({"offset":{"x":-0.0,"y":1e-07},"size":{"x":3.4028235e+38,"y":1e-45}}]},)"
    R"({"position":{"x":5,"y":5},"size":{"x":1,"y":1},"rotation":{"x":0,"y":0,"z":-90},)"
    R"("prefabPath":"Prefab/Map/RotateBlock","state":4,"colliders":[]}]})";

// Float equality treats -0.0 and 0.0 as the same value, so a lost sign would go unnoticed.
// Comparing the 32 raw bits tells them apart.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST(LevelFile, ReadsALevelAndWritesTheSameText) {
    const MapInformation info = LevelFile::Parse(kLevel);
    EXPECT_EQ(info.mapCenter, Vector2(1.5f, -2.0f));
    EXPECT_EQ(info.size, Vector2(20.0f, 12.25f));
    const auto& entries = info.MapObjectInformations();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].IsPlayerPosition());
    EXPECT_EQ(entries[0].position, Vector2(-3, 4));
    EXPECT_EQ(entries[1].prefabPath, "Prefab/Map/Wall");
    EXPECT_EQ(entries[1].position, Vector2(0.1f, -7.3f));
    EXPECT_EQ(entries[1].rotation, Vector3(0, 0, 90));
    ASSERT_EQ(entries[1].colliders.size(), 2u);
    EXPECT_EQ(entries[1].colliders[0], Map2DCollider({0, 0.25f}, {1, 0.5f}));
    EXPECT_EQ(Bits(entries[1].colliders[1].offset.x), Bits(-0.0f));
    // These are the two ends of the positive float range. The short texts 3.4028235e+38 and 1e-45
    // must land exactly on the largest float and the smallest subnormal one.
    EXPECT_EQ(entries[1].colliders[1].size,
              Vector2(FLT_MAX, std::numeric_limits<float>::denorm_min()));
    EXPECT_TRUE(entries[2].IsRotateBlock());
    EXPECT_EQ(entries[2].state, 4);

    // Comparing whole texts works only because kLevel is already in the writer's own form: the
    // same key order, no blanks between tokens and the shortest number texts. Changing the layout
    // of the constant breaks this line even if the parser is unaffected.
    EXPECT_EQ(LevelFile::Write(info), kLevel);
}

TEST(LevelFile, WritesKeysInOrderWithoutBlanksAndShortFloats) {
    MapInformation info;
    // Each value forces a different number form: 0.1f is written as 0.1 rather than with its full
    // binary expansion, negative zero keeps its sign as -0.0, a third needs eight digits
    // (0.33333334), and 100 gets no decimal point.
    info.mapCenter = {0.1f, -0.0f};
    info.size = {1.0f / 3.0f, 100.0f};
    MapObjectInformation entry;
    entry.position = {2.5f, 1e-7f};
    entry.rotation = {0, 0, 180};
    // The quote and the backslash must both come out escaped. Fields left unset here, such as the
    // entry's size and the start position, are still written, with zeros, so the output does not
    // leave out defaults.
    entry.prefabPath = "Prefab/Map/\"Odd\"\\Name";
    entry.state = -3;
    info.MapObjectInformations().push_back(entry);

    EXPECT_EQ(LevelFile::Write(info),
              R"({"mapCenter":{"x":0.1,"y":-0.0},"size":{"x":0.33333334,"y":100},)"
              R"("startPlayerPosition":{"x":0,"y":0},"_mapObjectInformations":[)"
              R"({"position":{"x":2.5,"y":1e-07},"size":{"x":0,"y":0},)"
              R"("rotation":{"x":0,"y":0,"z":180},"prefabPath":"Prefab/Map/\"Odd\"\\Name",)"
              R"("state":-3,"colliders":[]}]})");
}

TEST(LevelFile, EveryFloatReadsBackBitForBit) {
    // Edge values that random picks would hardly hit: both zeros, the neighbours of 1, the ends of
    // the normal and subnormal ranges, and 16777216 with 16777218, which are adjacent floats
    // because whole numbers step by 2 from there.
    std::vector<float> values = {0.1f,
                                 -0.0f,
                                 0.0f,
                                 1.0f / 3.0f,
                                 16777216.0f,
                                 16777218.0f,
                                 std::nextafter(1.0f, 2.0f),
                                 std::nextafter(1.0f, 0.0f),
                                 FLT_MAX,
                                 -FLT_MAX,
                                 FLT_MIN,
                                 std::nextafter(FLT_MIN, 0.0f),
                                 std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(),
                                 123456.789f,
                                 1e-7f,
                                 8.589973e9f};
    // The seed is fixed and the standard defines this generator's output exactly, so a failing
    // value turns up again on the next run.
    std::mt19937 random(20240611u);
    // An entry takes seven floats (two for position, two for size, three for rotation), so 7 *
    // 3000 values fill exactly 3000 entries.
    while (values.size() < 7 * 3000) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Random bits can also form NaN or infinity. The writer refuses both, so one of them would
        // make Write throw before anything was compared.
        if (std::isfinite(f)) {
            values.push_back(f);
        }
    }
    MapInformation info;
    std::size_t next = 0;
    // Hands out the values in sequence. The modulo matters only if the count stops being a
    // multiple of seven: the last entry is then filled from the start of the list, and the check
    // below wraps in the same way.
    auto take = [&] { return values[next++ % values.size()]; };
    while (next < values.size()) {
        MapObjectInformation e;
        // Braced lists are evaluated left to right, so x takes the earlier value. The comparison
        // loop below walks the fields in this same order; reordering these lines means reordering
        // that list too.
        e.position = {take(), take()};
        e.size = {take(), take()};
        e.rotation = {take(), take(), take()};
        info.MapObjectInformations().push_back(e);
    }

    const MapInformation back = LevelFile::Parse(LevelFile::Write(info));
    ASSERT_EQ(back.MapObjectInformations().size(), info.MapObjectInformations().size());
    EXPECT_EQ(back, info);
    std::size_t i = 0;
    for (const MapObjectInformation& e : back.MapObjectInformations()) {
        for (float got : {e.position.x, e.position.y, e.size.x, e.size.y, e.rotation.x,
                          e.rotation.y, e.rotation.z}) {
            const float want = values[i++ % values.size()];
            // ASSERT rather than EXPECT ends the test at the first mismatch; otherwise one slip in
            // the sequence could report thousands of failures.
            ASSERT_EQ(Bits(got), Bits(want)) << "wrote " << want;
        }
    }
}

TEST(LevelFile, NumbersAsPeopleWriteThemReadAsTheNearestFloat) {
    const MapInformation info = LevelFile::Parse(
        R"({"mapCenter":{"x":3,"y":-0.1000000000000000055511151231257827},)"
        R"("size":{"x":1E2,"y":2.5e-50},"startPlayerPosition":{"x":-1e-60,"y":16777217}})");
    EXPECT_EQ(info.mapCenter, Vector2(3.0f, -0.1f));
    EXPECT_EQ(info.size.x, 100.0f);
    EXPECT_EQ(Bits(info.size.y), Bits(0.0f));  // too small for a float: 0
    // Far too small for a float, but the minus sign survives: the result is negative zero, which
    // only the bit comparison can show.
    EXPECT_EQ(Bits(info.startPlayerPosition.x), Bits(-0.0f));
    // 16777217 lies exactly halfway between the floats 16777216 and 16777218. The tie goes to the
    // one with the even significand, 16777216.
    EXPECT_EQ(info.startPlayerPosition.y, 16777216.0f);

    // Just above the midpoint between 1 and the next float: through a double it would land on
    // the midpoint and round down to 1.
    const MapInformation nearMidpoint =
        LevelFile::Parse(R"({"mapCenter":{"x":1.0000000596046447753906251}})");
    EXPECT_EQ(nearMidpoint.mapCenter.x, std::nextafter(1.0f, 2.0f));
}

// Unknown keys are placed at the top level, inside a vector, inside an entry and inside a
// collider, with nested values to step over. The expected model comes from parsing the same level
// without them.
TEST(LevelFile, SkipsWhatTheModelDoesNotKnow) {
    const std::string withExtras =
        R"({"version":3,"_mapRect":{"x":100,"y":100,"width":1,"height":1},)"
        R"("_mapRectInitialized":true,"mapCenter":{"x":1,"y":2,"z":9,"note":"z is ignored"},)"
        R"("size":{"x":10,"y":6},"editor":{"grid":[[1,2],[3,{"deep":[null,true]}]]},)"
        R"("_mapObjectInformations":[{"comment":"wall","prefabPath":"Prefab/Map/Wall",)"
        R"("colliders":[{"offset":{"x":1,"y":1},"size":{"x":2,"y":2},"isTrigger":false}],)"
        R"("tint":[1,0,0]}]})";
    const std::string plain =
        R"({"mapCenter":{"x":1,"y":2},"size":{"x":10,"y":6},"_mapObjectInformations":[)"
        R"({"prefabPath":"Prefab/Map/Wall","colliders":[{"offset":{"x":1,"y":1},"size":{"x":2,"y":2}}]}]})";
    const MapInformation info = LevelFile::Parse(withExtras);
    EXPECT_EQ(info, LevelFile::Parse(plain));
    // The rectangle follows from centre and size: (1, 2) minus half of (10, 6) gives the corner
    // (-4, -1).
    EXPECT_EQ(info.MapRect(), Rect(-4, -1, 10, 6));  // not the stored "_mapRect"
}

TEST(LevelFile, MissingOrNullKeysLeaveDefaults) {
    const MapObjectInformation emptyEntry;
    for (const char* text : {
             R"({})",
             R"({"mapCenter":null,"size":{},"startPlayerPosition":{"x":null},)"
             R"("_mapObjectInformations":null})",
         }) {
        const MapInformation info = LevelFile::Parse(text);
        EXPECT_EQ(info, MapInformation()) << text;
    }

    // Defaults apply per component, not per object: a size with just x keeps y at 0, and a
    // position with just y keeps x at 0. An empty object in a list still counts as an element, so
    // two entries and one collider come back.
    const MapInformation info = LevelFile::Parse(
        R"({"size":{"x":4},"_mapObjectInformations":[{},{"position":{"y":2},"prefabPath":null,)"
        R"("state":null,"colliders":[{}]}]})");
    EXPECT_EQ(info.size, Vector2(4, 0));
    EXPECT_EQ(info.startPlayerPosition, Vector2(0, 0));  // the player then starts at the origin
    const auto& entries = info.MapObjectInformations();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], emptyEntry);
    EXPECT_EQ(entries[1].position, Vector2(0, 2));
    EXPECT_EQ(entries[1].prefabPath, "");
    EXPECT_EQ(entries[1].state, 0);
    EXPECT_EQ(entries[1].colliders, std::vector<Map2DCollider>{Map2DCollider()});
}

TEST(LevelFile, AcceptsWholeNumbersWrittenAsDecimalsAndTheLastOfTwinKeys) {
    const MapInformation info =
        LevelFile::Parse(R"({"mapCenter":{"x":1},"mapCenter":{"x":2},"_mapObjectInformations":[)"
                         R"({"prefabPath":"Prefab/Map/RotateBlock","state":2.0},{"state":-7e0}]})");
    EXPECT_EQ(info.mapCenter, Vector2(2, 0));
    // The text 2.0 has no fractional part, so it counts as a whole number. It also lies in the 0
    // to 5 range that is enforced for a rotating block.
    EXPECT_EQ(info.MapObjectInformations()[0].state, 2);
    EXPECT_EQ(info.MapObjectInformations()[1].state, -7);  // not a rotating block: any number
}

TEST(LevelFile, RefusesValuesOfTheWrongKindAndNamesThePlace) {
    struct Case {
        std::string text;
        std::string place;
        std::string problem;
    };
    // Unfinished on purpose: three empty entries and a trailing comma. A case appends the fourth
    // entry and the closing brackets, so its fault must be reported at index 3 and not at the
    // start of the list.
    const std::string entries = R"({"_mapObjectInformations":[{},{},{},)";
    // Faults come in three sorts: a value of the wrong kind, a number of the right kind that does
    // not fit its type (1e39, 3000000000), and a number that fits but is not permitted for this
    // prefab (state 6). Small numbers are quoted in the message, and a fault of the top value
    // itself has an empty place.
    const Case cases[] = {
        {R"([1,2])", "", "expected a JSON object at the top, got an array"},
        {R"("level")", "", "expected a JSON object at the top, got a string"},
        {R"({"mapCenter":"1,2"})", "mapCenter", "expected an object with x and y, got a string"},
        {R"({"size":[10,6]})", "size", "expected an object with x and y, got an array"},
        {R"({"size":{"x":"10"}})", "size.x", "expected a number, got a string"},
        {R"({"startPlayerPosition":{"y":true}})", "startPlayerPosition.y",
         "expected a number, got true"},
        {R"({"mapCenter":{"x":1e39}})", "mapCenter.x", "1e39 is out of range for a 32-bit float"},
        {R"({"_mapObjectInformations":5})", "_mapObjectInformations",
         "expected an array, got the number 5"},
        {R"({"_mapObjectInformations":{"0":{}}})", "_mapObjectInformations",
         "expected an array, got an object"},
        {entries + R"(null]})", "_mapObjectInformations[3]", "expected an object, got null"},
        {entries + R"({"prefabPath":3}]})", "_mapObjectInformations[3].prefabPath",
         "expected a string, got the number 3"},
        {entries + R"({"position":7}]})", "_mapObjectInformations[3].position",
         "expected an object with x and y, got the number 7"},
        {entries + R"({"rotation":[0,0,90]}]})", "_mapObjectInformations[3].rotation",
         "expected an object with x, y and z, got an array"},
        {entries + R"({"rotation":{"z":{}}}]})", "_mapObjectInformations[3].rotation.z",
         "expected a number, got an object"},
        {entries + R"({"state":"4"}]})", "_mapObjectInformations[3].state",
         "expected a whole 32-bit number, got a string"},
        {entries + R"({"state":1.5}]})", "_mapObjectInformations[3].state",
         "expected a whole 32-bit number, got the number 1.5"},
        {entries + R"({"state":3000000000}]})", "_mapObjectInformations[3].state",
         "3000000000 is out of range for a 32-bit integer"},
        {entries + R"({"prefabPath":"Prefab/Map/RotateBlock","state":6}]})",
         "_mapObjectInformations[3].state", "6 is not a rotating block type (0 to 5)"},
        {entries + R"({"colliders":{"offset":{}}}]})", "_mapObjectInformations[3].colliders",
         "expected an array, got an object"},
        {entries + R"({"colliders":[{},[]]}]})", "_mapObjectInformations[3].colliders[1]",
         "expected an object, got an array"},
        {entries + R"({"colliders":[{"size":{"y":false}}]}]})",
         "_mapObjectInformations[3].colliders[0].size.y", "expected a number, got false"},
    };
    for (const Case& c : cases) {
        try {
            LevelFile::Parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const MapFormatError& e) {
            EXPECT_EQ(e.Place(), c.place) << c.text;
            EXPECT_EQ(e.Problem(), c.problem) << c.text;
        }
    }
}

// The level is read straight from the text, yet what is reported does not depend on where
// in the file the faults stand: a fault of the text before any value that does not fit, the
// first field in the model's order, and a twin key's second value instead of its first.
TEST(LevelFile, ReportsTheSameFaultWhateverTheOrderOfTheFile) {
    struct Case {
        std::string text;
        std::string place;
    };
    // The first two cases put a value fault before a syntax fault, and the syntax fault wins:
    // column 34 is the brace after the stray comma, column 41 the 2 that lacks a comma. In the
    // next two, size is reported before the entries and offset before size, against their order in
    // the text. In the last, the bad first mapCenter is replaced by a good twin, while the null
    // size is replaced by a bad one.
    const Case cases[] = {
        {R"({"mapCenter":"bad","size":{"x":1,}})", "line 1, column 34"},
        {R"({"_mapObjectInformations":[7],"junk":[1 2]})", "line 1, column 41"},
        {R"({"_mapObjectInformations":[{},{"size":5},{"state":true}],"size":{"y":"1"}})", "size.y"},
        {R"({"_mapObjectInformations":[{"colliders":[{"size":[],"offset":{"x":"0"}}]}]})",
         "_mapObjectInformations[0].colliders[0].offset.x"},
        {R"({"mapCenter":{"x":"1"},"mapCenter":{"x":1},"size":null,"size":{"y":{}}})", "size.y"},
    };
    for (const Case& c : cases) {
        try {
            LevelFile::Parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const MapFormatError& e) {
            EXPECT_EQ(e.Place(), c.place) << e.what();
        }
    }
    // A wrong first twin must cause no error once a good one follows, at any depth: mapCenter
    // itself, x inside it, and state and colliders inside an entry. The null that follows state
    // "4" resets it to the default 0.
    const MapInformation twin = LevelFile::Parse(
        R"({"mapCenter":[],"mapCenter":{"x":"1","x":3},"_mapObjectInformations":[{"state":"4",)"
        R"("state":null,"colliders":5,"colliders":[{"size":{"x":2}}]}]})");
    EXPECT_EQ(twin.mapCenter, Vector2(3, 0));
    ASSERT_EQ(twin.MapObjectInformations().size(), 1u);
    EXPECT_EQ(twin.MapObjectInformations()[0].state, 0);
    EXPECT_EQ(twin.MapObjectInformations()[0].colliders,
              std::vector<Map2DCollider>{Map2DCollider({0, 0}, {2, 0})});
}

// Every float reads as its text's nearest value, whichever way the reader takes: short
// decimals, long ones, exponents, values at the edges of the range.
TEST(LevelFile, ReadsEveryNumberToItsNearestFloat) {
    std::mt19937 random(7);
    // Several texts sit on or near a rounding border: 16777217 is a tie, and 7.006492e-46 is just
    // below half the smallest subnormal, so it must become 0. Others carry more digits than a
    // float can hold.
    std::vector<std::string> texts = {"0",          "-0",           "-0.0",
                                      "0.1",        "16777216",     "16777217",
                                      "1677721.7",  "1e10",         "1e11",
                                      "1e-10",      "1e-11",        "123.4567e-3",
                                      "0.33333334", "3.4028235e38", "1.17549435e-38",
                                      "1e-46",      "7.006492e-46", "2.5000000000000000001",
                                      "100000000.0"};
    // The standard does not fix how a distribution maps the generator's output, so the texts may
    // differ between standard libraries. That does no harm, because the expected value is computed
    // from each text.
    std::uniform_int_distribution<int> digits(0, 99'999'999);
    std::uniform_int_distribution<int> power(-14, 14);
    for (int i = 0; i < 2000; ++i) {
        // Subtracting 50,000,000 gives signed significands of up to eight digits: a draw of
        // 49,987,655 with power -3 becomes "-12345e-3". The largest magnitude is 5e21, so no text
        // overflows a float.
        texts.push_back(std::to_string(digits(random) - 50'000'000) + "e" +
                        std::to_string(power(random)));
    }
    for (const std::string& text : texts) {
        const MapInformation info = LevelFile::Parse(R"({"mapCenter":{"x":)" + text + "}}");
        // strtof converts directly to float and serves as the reference. Going through a double
        // first could round twice and miss the nearest float.
        EXPECT_EQ(Bits(info.mapCenter.x), Bits(std::strtof(text.c_str(), nullptr))) << text;
    }
}

TEST(LevelFile, RefusesTextThatIsNotJsonWithLineAndColumn) {
    // Covers plain prose, text that ends early, a doubled comma, a second top value, invalid
    // UTF-8, control bytes, NaN, a leading zero and an unclosed comment. The string with the zero
    // byte needs its length of 9 given, as a plain literal would be cut off at that byte.
    const std::string cases[] = {
        "This is not a level.",
        "",
        "{\"mapCenter\":{\"x\":1",
        "{\n\"mapCenter\": {\"x\": 1,,}\n}",
        "{} {}",
        "{\"prefabPath\":\"\xff\xfe\"}",
        std::string("{\"a\":\0\x01\x02}", 9),
        "{\"size\":{\"x\":NaN}}",
        "{\"size\":{\"x\":01}}",
        "{\"size\": /* never closed",
    };
    for (const std::string& text : cases) {
        try {
            LevelFile::Parse(text, "Map/broken.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const MapFormatError& e) {
            EXPECT_EQ(e.Source(), "Map/broken.json");
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The exact column is left open here.
            EXPECT_EQ(e.Place().rfind("line ", 0), 0u) << e.what();
            EXPECT_NE(e.Place().find(", column "), std::string::npos) << e.what();
            EXPECT_FALSE(e.Problem().empty());
        }
    }
    try {
        LevelFile::Parse("{\n\"mapCenter\": {\"x\": 1,,}\n}");
        ADD_FAILURE();
    } catch (const MapFormatError& e) {
        // The doubled comma stands after one line break, so the line count must have moved on to
        // 2.
        EXPECT_EQ(e.Place().rfind("line 2, column ", 0), 0u) << e.what();
    }
}

TEST(LevelFile, SurvivesDeepNestingAndLongLists) {
    // Nesting far past anything a level needs is refused before it can exhaust the stack,
    // even under a key that would be skipped.
    const int depth = 200000;
    const std::string deep =
        R"({"junk":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    try {
        LevelFile::Parse(deep);
        ADD_FAILURE() << "accepted deep nesting";
    } catch (const MapFormatError& e) {
        // The text before the brackets is eight characters long, so bracket 64 stands in column 8
        // + 64 = 72. The top object is level 1, which makes that bracket the opening of level 65,
        // the first one refused.
        EXPECT_EQ(e.Problem(), "nested deeper than 64 levels");
        // The 64th bracket under the top object.
        EXPECT_EQ(e.Place(), "line 1, column 72");
    }
    // A level needs six levels; sixty-four are fine.
    const std::string fine = R"({"junk":)" + std::string(63, '[') + std::string(63, ']') + "}";
    // The top object and 63 brackets make exactly 64 levels, the deepest nesting accepted. The key
    // is unknown to the model, so the result equals an empty level.
    EXPECT_EQ(LevelFile::Parse(fine), MapInformation());

    // Only depth is limited, not length: 100,000 siblings in a skipped list and as many empty
    // entries in a known one must both be read.
    std::string longList = R"({"junk":[)";
    std::string entries = R"(,"_mapObjectInformations":[)";
    for (int i = 0; i < 100000; ++i) {
        longList += i == 0 ? "0" : ",0";
        entries += i == 0 ? "{}" : ",{}";
    }
    const MapInformation info = LevelFile::Parse(longList + "]" + entries + "]}");
    EXPECT_EQ(info.MapObjectInformations().size(), 100000u);
}

TEST(LevelFile, ErrorTextNamesFileAndPlace) {
    try {
        LevelFile::Parse(R"({"_mapObjectInformations":[{},{},{},{"prefabPath":3}]})",
                         "assets/Map/map3.json");
        ADD_FAILURE();
    } catch (const MapFormatError& e) {
        // The full message joins source, place and problem with a colon and a blank, in that
        // order. It is compared whole, so a change to the separator or to any part shows up here.
        EXPECT_STREQ(e.what(),
                     "assets/Map/map3.json: _mapObjectInformations[3].prefabPath: "
                     "expected a string, got the number 3");
    }
}

TEST(LevelFile, RefusesToWriteWhatCannotBeReadBack) {
    struct Case {
        MapInformation info;
        std::string place;
    };
    // JSON has no form for NaN or infinity, and the byte C3 opens a two-byte UTF-8 sequence that
    // is not completed. Write has to throw for these instead of producing text that Parse would
    // refuse.
    MapInformation nanRotation;
    MapObjectInformation e;
    e.rotation.z = std::numeric_limits<float>::quiet_NaN();
    // The bad entry goes second, behind a default one, so the reported index must be 1. An index
    // stuck at 0 would be noticed.
    nanRotation.MapObjectInformations() = {MapObjectInformation(), e};
    MapInformation infiniteSize;
    infiniteSize.size.y = -std::numeric_limits<float>::infinity();
    MapInformation badPath;
    badPath.MapObjectInformations().emplace_back().prefabPath = "Prefab/\xc3";

    for (const Case& c :
         {Case{nanRotation, "_mapObjectInformations[1].rotation.z"}, Case{infiniteSize, "size.y"},
          Case{badPath, "_mapObjectInformations[0].prefabPath"}}) {
        try {
            LevelFile::Write(c.info);
            ADD_FAILURE() << c.place;
        } catch (const MapFormatError& err) {
            EXPECT_EQ(err.Place(), c.place);
        }
    }
}

// Gives a test its own asset root on disk, created before it runs and deleted with its contents
// afterwards, even when an assertion has failed.
class LevelFileLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the directory name, so the tests of this fixture do not see
        // each other's files within a run.
        _root = std::filesystem::temp_directory_path() /
                ("tarn-level-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Opening an output stream does not create missing directories, so the Map folder has to
        // exist before WriteFile is called.
        std::filesystem::create_directories(_root / "Map");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    void WriteFile(const std::string& name, const std::string& text) {
        // Binary mode keeps line breaks as given on all platforms. The stream is a temporary, so
        // it is flushed and closed at the end of this statement, before the test loads the file.
        std::ofstream(_root / name, std::ios::binary) << text;
    }

    std::filesystem::path _root;
};

TEST_F(LevelFileLoadTest, LoadsByResourcePathBelowTheAssetRoot) {
    WriteFile("Map/map3.json", kLevel);
    // A resource path carries no extension and is relative to the root: Map/map3 becomes
    // Map/map3.json below it.
    EXPECT_EQ(LevelFile::FilePath(_root, "Map/map3"), _root / "Map" / "map3.json");
    EXPECT_EQ(LevelFile::Load("Map/map3", _root), LevelFile::Parse(kLevel));
}

TEST_F(LevelFileLoadTest, ReportsMissingAndBrokenFilesByName) {
    // This file is deliberately not written. The error must name the full path on disk, extension
    // included, rather than the resource path that was passed in.
    const std::string missing = (_root / "Map/map4.json").string();
    try {
        LevelFile::Load("Map/map4", _root);
        ADD_FAILURE();
    } catch (const MapFormatError& e) {
        EXPECT_EQ(e.Source(), missing);
        EXPECT_EQ(e.Problem(), "no such level file");
    }

    // This file exists but ends right after the colon. The error must then give a line and column
    // as its place, and its source must be the file's path although the caller passed only the
    // resource path.
    WriteFile("Map/map5.json", "{\"mapCenter\":");
    try {
        LevelFile::Load("Map/map5", _root);
        ADD_FAILURE();
    } catch (const MapFormatError& e) {
        EXPECT_EQ(e.Source(), (_root / "Map/map5.json").string());
        EXPECT_EQ(e.Place().rfind("line 1, column ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace tarn
