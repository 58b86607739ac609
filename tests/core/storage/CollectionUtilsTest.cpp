/*
 * Checks container helpers for lookup, insertion, random choice, text forms and logging, then a
 * fixed-size pool that hands out its objects in rotation. The helpers run on several container
 * kinds to pin their edge cases: empty input, duplicate keys, and absent elements, which are
 * either skipped or raise AbsentValueError. The pool tests count constructions through static
 * counters, so each test sets its counter to zero before building a pool.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/storage/CircleTempPool.h"
#include "core/storage/CollectionUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Vector2.h"

namespace tarn {
namespace {

struct Clip {
    std::string name;
    std::string ToString() const { return "clip " + name; }
};

TEST(CollectionUtils, MissingKeysReadAsTheDefault) {
    Clip coin{"coin"};
    std::map<std::string, Clip*> clips{{"coin", &coin}};
    EXPECT_EQ(CollectionUtils::GetDictionaryValue(clips, "coin"), &coin);
    EXPECT_EQ(CollectionUtils::GetDictionaryValue(clips, "door"), nullptr);
    std::unordered_map<int, int> counts{{1, 4}};
    // The default for int is 0, so a caller cannot tell a missing key from a stored 0.
    EXPECT_EQ(CollectionUtils::GetDictionaryValue(counts, 2), 0);
    EXPECT_EQ(counts.size(), 1u);  // a lookup adds nothing
}

TEST(CollectionUtils, AddValueToDictionaryCreatesOnFirstUse) {
    std::map<std::string, std::vector<int>> lists;
    CollectionUtils::AddValueToDictionary(lists, "a", 1);
    CollectionUtils::AddValueToDictionary(lists, "a", 2);
    EXPECT_EQ(lists, (std::map<std::string, std::vector<int>>{{"a", {1, 2}}}));

    std::map<std::string, std::map<std::string, std::string>> texts;
    CollectionUtils::AddValueToDictionary(texts, "en", "play", "Play");
    CollectionUtils::AddValueToDictionary(texts, "en", "exit", "Exit");
    // The two-level form refuses a key already present in the inner map instead of overwriting it,
    // so "Play" survives.
    EXPECT_THROW(CollectionUtils::AddValueToDictionary(texts, "en", "play", "Start"),
                 DuplicateKeyError);
    EXPECT_EQ(texts["en"],
              (std::map<std::string, std::string>{{"play", "Play"}, {"exit", "Exit"}}));
}

TEST(CollectionUtils, RandomAndLastElements) {
    const std::vector<int> one{42};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(CollectionUtils::GetRandomValue(one), 42);
    }
    // Every index can come up, and none outside the list.
    const std::vector<int> three{0, 1, 2};
    // A fixed seed makes the draws repeatable. With 200 draws from three values, missing one of
    // them by chance is practically impossible.
    std::mt19937 generator(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(CollectionUtils::GetRandomValue(three, generator));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(CollectionUtils::GetLastValue(three), 2);

    const std::vector<int> empty;
    EXPECT_THROW(CollectionUtils::GetRandomValue(empty), IndexError);
    EXPECT_THROW(CollectionUtils::GetLastValue(empty), IndexError);
}

TEST(CollectionUtils, FindKeyByValueTakesTheFirstInIterationOrder) {
    const std::map<int, std::string> names{{1, "b"}, {2, "a"}, {3, "a"}};
    // Keys 2 and 3 both hold "a"; std::map iterates in ascending key order, so 2 is found first.
    EXPECT_EQ(CollectionUtils::FindKeyByValue(names, "a"), 2);
    // No match gives the key type's default, which looks the same as a real key 0.
    EXPECT_EQ(CollectionUtils::FindKeyByValue(names, "z"), 0);
    const std::map<std::string, std::optional<int>> withAbsent{{"a", 1}, {"b", std::nullopt}};
    EXPECT_EQ(CollectionUtils::FindKeyByValue(withAbsent, 1), "a");
    // The search for 1 ended at "a" before reaching the absent value. Looking for 2 goes on to "b"
    // and raises there, rather than returning a default key.
    EXPECT_THROW(CollectionUtils::FindKeyByValue(withAbsent, 2), AbsentValueError);
}

TEST(CollectionUtils, TextForms) {
    const std::vector<int> ints{1, 2, 3};
    // Every element is followed by a comma, the last one included, unlike JoinCollection.
    EXPECT_EQ(CollectionUtils::GetCollectionString(ints), "{1,2,3,}");
    EXPECT_EQ(CollectionUtils::GetCollectionString(std::vector<int>{}), "{}");
    EXPECT_EQ(CollectionUtils::JoinCollection(ints, ';'), "1;2;3");
    EXPECT_EQ(CollectionUtils::JoinCollection(std::vector<int>{}, ';'), "");
    // No separator is written while the text is still empty. Step by step: "" leaves it empty, "a"
    // gives "a", the second "" gives "a,", and "b" gives "a,,b".
    EXPECT_EQ(CollectionUtils::JoinCollection(std::list<std::string>{"", "a", "", "b"}, ','),
              "a,,b");  // leading empty texts vanish, later ones keep their place
    EXPECT_EQ(CollectionUtils::GetCollectionString(std::vector<Vector2>{{1, 2}}),
              "{" + Vector2(1, 2).ToString() + ",}");

    const std::vector<std::optional<int>> withAbsent{1, std::nullopt, 3};
    // JoinCollection skips an absent element together with its separator, while
    // GetCollectionString raises on the same input.
    EXPECT_EQ(CollectionUtils::JoinCollection(withAbsent, '-'), "1-3");
    EXPECT_THROW(CollectionUtils::GetCollectionString(withAbsent), AbsentValueError);
}

TEST(CollectionUtils, DebugLines) {
    LogCapture log;
    // Iterating a std::vector<bool> yields proxy objects, not bool references, so this also checks
    // that they are still written as booleans.
    CollectionUtils::DebugCollection(std::vector<bool>{true, false});
    CollectionUtils::DebugDictionary(std::map<int, std::string>{{1, "a"}, {2, "b"}});
    CollectionUtils::DebugMatrix(std::vector<std::vector<int>>{{1, 2}, {3, 4}}, ' ');
    ASSERT_EQ(log.Lines().size(), 3u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, LogLevel::Message);
    }
    EXPECT_EQ(log.Lines()[0].text, "{True,False,}");
    EXPECT_EQ(log.Lines()[1].text, "{(key=1, value=a)(key=2, value=b)}");
    // The separator follows each cell, so a row ends with a space before its line break.
    EXPECT_EQ(log.Lines()[2].text, "1 2 \n3 4 \n");

    std::map<int, std::shared_ptr<Clip>> absent{{1, nullptr}};
    EXPECT_THROW(CollectionUtils::DebugDictionary(absent), AbsentValueError);
    // The error comes before anything is logged, so no partial line is left behind.
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(CollectionUtils, AddAllAndInitializeArray) {
    std::vector<int> list{1};
    CollectionUtils::AddAllToCollection(list, std::array<int, 2>{2, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    std::set<int> set{3};
    // The set already holds 3, and adding it again changes nothing.
    CollectionUtils::AddAllToCollection(set, list);
    EXPECT_EQ(set, (std::set<int>{1, 2, 3}));

    std::array<int, 3> numbers{4, 5, 6};
    // Plain values are overwritten with their default, while the empty shared_ptr slots below
    // receive newly made objects.
    CollectionUtils::InitializeArray(numbers);
    EXPECT_EQ(numbers, (std::array<int, 3>{0, 0, 0}));

    std::vector<std::shared_ptr<Clip>> clips(3);
    CollectionUtils::InitializeArray(clips);
    for (const auto& clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, "");
    }
    EXPECT_NE(clips[0], clips[1]);  // one new object per slot
}

struct Counted {
    static inline int made = 0;
    // Ids follow construction order and start at 1 once `made` is zero, so an id shows which
    // object was handed out.
    int id = ++made;
};

struct Resettable : IResetable {
    static inline int made = 0;
    int id = ++made;
    int resets = 0;
    int used = 0;
    void Reset() override {
        ++resets;
        used = 0;
    }
};

TEST(CircleTempPool, HandsOutTheSameObjectsInTurn) {
    Counted::made = 0;
    CircleTempPool<Counted> pool(3);
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back(pool.GetObject().id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    // Going round twice made no further objects; the pool reuses its three.
    EXPECT_EQ(Counted::made, 3);

    CircleTempPool<Counted> single(1);
    EXPECT_EQ(&single.GetObject(), &single.GetObject());
    EXPECT_THROW(CircleTempPool<Counted>(0), std::invalid_argument);
}

TEST(CircleTempPool, ResetsEveryTimeAnObjectIsHandedOut) {
    Resettable::made = 0;
    CircleTempPool<Resettable> pool(2);
    Resettable& first = pool.GetObject();
    // The first hand-out resets too, so the count starts at 1 and not 0.
    EXPECT_EQ(first.resets, 1);
    first.used = 5;
    // Takes the second of the two objects, so that the next call wraps round to the first.
    pool.GetObject();
    Resettable& again = pool.GetObject();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.resets, 2);
    EXPECT_EQ(again.used, 0);
    EXPECT_EQ(Resettable::made, 2);
}

}  // namespace
}  // namespace tarn
