/*
 * Covers four small base types on their own, without an engine: the text form of identifiers,
 * rectangle measures and overlap, equality and calls of delegates, and capturing of log output.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/base/Delegate.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"

namespace tarn {
namespace {

TEST(Guid, NewIdentifiersAreVersionFourInTheStandardTextForm) {
    // The third group must open with the version digit 4, and the fourth with 8, 9, a or b, which
    // carry the variant bits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string text = Guid::NewV4().ToString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
    // The first number fills the first 16 digits and the second the rest, with leading zeros kept.
    EXPECT_EQ(Guid(0x0123456789abcdefull, 0xfedcba9876543210ull).ToString(),
              "01234567-89ab-cdef-fedc-ba9876543210");
}

TEST(Rect, DerivedMeasuresAndStrictOverlap) {
    // Position (1, 2) and size (4, 6), so the far corner is (5, 8) and the centre (1 + 2, 2 + 3).
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.XMax(), 5);
    EXPECT_EQ(r.YMax(), 8);
    EXPECT_EQ(r.Center(), Vector2(3, 5));
    EXPECT_EQ(Rect::FromCenter({3, 5}, {4, 6}), r);

    struct Case {
        Rect other;
        bool overlaps;
    } cases[] = {
        {{5, 2, 1, 1}, false},          // touches the right edge
        {{4.99f, 2, 1, 1}, true},       // just inside
        {{1, 8, 1, 1}, false},          // touches the top edge
        {{-1, 0, 2.01f, 2.01f}, true},  // overlaps a corner by a hair
        {{0, 0, 1, 1}, false},          // touches a corner only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.ToString();
        // Swapping the two rectangles must not change the answer.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.ToString();
    }
}

struct Counter {
    int total = 0;
    void Add(int n) { total += n; }
    void Sub(int n) { total -= n; }
};

TEST(Delegate, EqualWhenSameMethodOnSameTarget) {
    Counter a, b;
    using D = Delegate<void(int)>;
    D addA = D::Bind<&Counter::Add>(&a);
    EXPECT_EQ(addA, D::Bind<&Counter::Add>(&a));
    // The same method on another object is a different delegate, even though both counters hold
    // equal values.
    EXPECT_FALSE(addA == D::Bind<&Counter::Add>(&b));
    EXPECT_FALSE(addA == D::Bind<&Counter::Sub>(&a));
    addA(3);
    D::Bind<&Counter::Sub> (&a)(1);
    // Both calls reached the same object: 3 added and 1 taken away.
    EXPECT_EQ(a.total, 2);

    int calls = 0;
    // A callable offers no target and method to compare, so equality follows copying: a copy
    // equals its source, while a second lambda with the same text does not.
    D lambda = D::FromCallable([&calls](int n) { calls += n; });
    D copy = lambda;
    copy(5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(copy, lambda);
    EXPECT_FALSE(lambda == D::FromCallable([&calls](int n) { calls += n; }));
}

TEST(Log, CaptureSeesEveryLevel) {
    // Has to exist before the messages are logged in order to hold them.
    LogCapture capture;
    Log::Error("broken thing");
    Log::Warning("odd thing");
    Log::Message("plain thing");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "odd"));
    EXPECT_TRUE(capture.Contains(LogLevel::Message, "plain"));
    // The text was logged, but at another level, so both level and text must match.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "plain"));
}

}  // namespace
}  // namespace tarn
