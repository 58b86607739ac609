/*
 * Writes and reads preferences through PrefsStorage while holding the store behind it, so each
 * test can check both the value handed back and the exact entry left in the store. The fixture
 * installs a fresh in-memory store and the English number format for the length of one test, and
 * inner scopes switch to Russian where decimal commas matter. Some tests plant a raw text in the
 * store first and then read it, which is how malformed input gets in. The last test leaves the
 * fixture aside and uses a real file to show when writes reach the disk.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/storage/PrefsStorage.h"
#include "engine/services/FilePrefsStore.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

// Russian writes a decimal comma, so 1.5 becomes "1,5". The lookup result is dereferenced at once,
// so the language must be one that Culture knows.
const Culture& Ru() {
    return *Culture::ForLanguage("ru");
}
const Culture& En() {
    return *Culture::ForLanguage("en");
}

// Every test gets an empty in-memory store and the English number format.
class PrefsStorageTest : public ::testing::Test {
  protected:
    std::string Text(std::string_view key) const { return _store->GetString(key, "<none>"); }

    // Members are built in this order: the store must exist before _installed takes it, and both
    // scopes end before the test's own reference to the store goes.
    std::shared_ptr<MemoryPrefsStore> _store = std::make_shared<MemoryPrefsStore>();
    ScopedPrefsStore _installed{_store};
    ScopedCulture _culture{En()};
};

TEST_F(PrefsStorageTest, NativeKindsAndDefaults) {
    EXPECT_FALSE(PrefsStorage::ContainValue("level"));
    // A missing key gives back the caller's default.
    EXPECT_EQ(PrefsStorage::GetIntValue("level", 5), 5);
    EXPECT_EQ(PrefsStorage::GetFloatValue("volume", 0.5f), 0.5f);
    EXPECT_EQ(PrefsStorage::GetStringValue("name", "anon"), "anon");

    // The last argument false skips the flush. The reads below still see the values, because
    // saving changes the store at once.
    PrefsStorage::SaveIntValue("level", 12, false);
    PrefsStorage::SaveFloatValue("volume", 0.25f, false);
    PrefsStorage::SaveStringValue("name", "Tarn", false);
    EXPECT_TRUE(PrefsStorage::ContainValue("level"));
    EXPECT_EQ(_store->GetInt("level"), 12);  // a native integer entry
    EXPECT_EQ(_store->GetFloat("volume"), 0.25f);
    // The defaults differ from the saved values here, so a read that wrongly fell back would show.
    // 0.25 and 0.5 are exact in binary, which lets the floats be compared with plain equality.
    EXPECT_EQ(PrefsStorage::GetIntValue("level", 5), 12);
    EXPECT_EQ(PrefsStorage::GetFloatValue("volume", 0.5f), 0.25f);
    EXPECT_EQ(PrefsStorage::GetStringValue("name", "anon"), "Tarn");
}

TEST_F(PrefsStorageTest, BooleansAreTextsAndOnlyTrueOrFalseRead) {
    PrefsStorage::SaveBoolValue("sound_state", true, false);
    EXPECT_EQ(Text("sound_state"), "True");
    // The default of -1 comes back, since the key holds a text and no integer.
    EXPECT_EQ(_store->GetInt("sound_state", -1), -1);  // not an integer entry
    PrefsStorage::SaveBoolValue("sound_state", false, false);
    EXPECT_EQ(Text("sound_state"), "False");

    EXPECT_TRUE(PrefsStorage::GetBoolValue("missing", true));
    EXPECT_FALSE(PrefsStorage::GetBoolValue("missing", false));
    // With true as the default, a false result can only come from the stored text. So "yes" and
    // "1" count as false and do not fall back to the default, while case and surrounding blanks
    // are ignored.
    struct Case {
        const char* stored;
        bool read;  // with true as the default
    } cases[] = {
        {"True", true},   {"true", true}, {"  TRUE\t", true}, {"False", false},
        {"fAlSe", false}, {"yes", false}, {"1", false},       {"", false},
    };
    for (const Case& c : cases) {
        _store->SetString("flag", c.stored);
        EXPECT_EQ(PrefsStorage::GetBoolValue("flag", true), c.read) << "\"" << c.stored << "\"";
    }
}

TEST_F(PrefsStorageTest, DoublesFollowTheCurrentNumberFormatWithAPointFallback) {
    PrefsStorage::SaveDoubleValue("ratio", 1.5, false);
    EXPECT_EQ(Text("ratio"), "1.5");
    {
        // Overrides the fixture's English format until the end of this block, for both saving and
        // reading.
        ScopedCulture russian(Ru());
        PrefsStorage::SaveDoubleValue("ratio", 1.5, false);
        EXPECT_EQ(Text("ratio"), "1,5");
        EXPECT_EQ(PrefsStorage::GetDoubleValue("ratio", 0), 1.5);
        // The Russian format does not accept the point, so this value is read by the second,
        // culture-independent attempt.
        _store->SetString("ratio", "2.25");  // written on a device with a decimal point
        EXPECT_EQ(PrefsStorage::GetDoubleValue("ratio", 0), 2.25);
    }
    // A decimal comma fits neither the English form nor the culture-independent one.
    _store->SetString("ratio", "1,5");
    // English is current again here, so both attempts fail and the error reaches the caller; the
    // default of 0 is not used for a text that is present but unreadable.
    EXPECT_THROW(PrefsStorage::GetDoubleValue("ratio", 0), FormatError);
    _store->SetString("ratio", "abc");
    EXPECT_THROW(PrefsStorage::GetDoubleValue("ratio", 0), FormatError);
    EXPECT_EQ(Text("ratio"), "abc");  // the store is left as it was

    // The default passes through its own text form: 15 significant digits survive.
    EXPECT_EQ(PrefsStorage::GetDoubleValue("missing", 0.1 + 0.2), 0.3);
    // The sum is really 0.30000000000000004. Cut to 15 significant digits it becomes 0.3, which is
    // why the read above does not return the default bit for bit.
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(PrefsStorage::GetDoubleValue("missing", 1e300), 1e300);
}

TEST_F(PrefsStorageTest, DatesUseOneFormOnEveryDevice) {
    DateTime date;
    date.year = 2024;
    date.month = 3;
    date.day = 5;
    date.hour = 14;
    date.minute = 7;
    date.second = 9;
    date.ticks = 4'000'000;  // the fraction is not kept
    {
        // Saved under Russian and read under English below, so a form that followed the current
        // culture would fail the comparison.
        ScopedCulture russian(Ru());
        PrefsStorage::SaveDateValue("last_play", date, false);
    }
    EXPECT_EQ(Text("last_play"), "2024/03/05 14:07:09");
    DateTime read = PrefsStorage::GetDateTimeValue("last_play");
    // The text holds whole seconds, so the fraction must be cleared before the two dates can be
    // equal.
    date.ticks = 0;
    EXPECT_EQ(read, date);

    // One day later than the saved date and of another kind, so the current time cannot be
    // mistaken for the date stored above.
    DateTime now = date;
    now.day = 6;
    now.kind = DateTimeKind::Local;
    // Freezes the clock. Without it the fallback to the current time could not be compared
    // exactly.
    test::ScopedNow fixed(now);
    EXPECT_EQ(PrefsStorage::GetDateTimeValue("missing"), now);
    _store->SetString("empty", "");
    EXPECT_EQ(PrefsStorage::GetDateTimeValue("empty"), now);

    // A present but malformed date throws and does not fall back to the current time. The form is
    // strict: the separators, the time part, a day that exists and the absence of a leading blank
    // all count.
    for (const char* bad : {"2024-03-05 14:07:09", "2024/03/05", "2024/02/30 10:00:00",
                            " 2024/03/05 14:07:09", "yesterday"}) {
        _store->SetString("when", bad);
        EXPECT_THROW(PrefsStorage::GetDateTimeValue("when"), FormatError) << bad;
    }
}

TEST_F(PrefsStorageTest, CollectionsAreJoinedByCommas) {
    PrefsStorage::SaveCollectionValue("ints", std::vector<int>{1, 2, -3}, false);
    EXPECT_EQ(Text("ints"), "1,2,-3");
    // Four texts go in but only three come back below, so saving and reading are not exact
    // inverses when a collection starts with empty texts.
    PrefsStorage::SaveCollectionValue("texts", std::vector<std::string>{"", "a", "", "b"}, false);
    EXPECT_EQ(Text("texts"), "a,,b");  // leading empty texts leave no trace
    PrefsStorage::SaveCollectionValue("empty", std::vector<int>{}, false);
    EXPECT_EQ(Text("empty"), "");
    PrefsStorage::SaveCollectionValue("flags", std::list<bool>{true, false}, false);
    EXPECT_EQ(Text("flags"), "True,False");
    // Floats are written with seven significant digits, so one third loses its last bit on the
    // way.
    PrefsStorage::SaveCollectionValue("floats", std::vector<float>{0.5f, 1.0f / 3.0f}, false);
    EXPECT_EQ(Text("floats"), "0.5,0.3333333");

    std::vector<std::string> texts{"kept"};
    // Reading appends to the caller's container and does not clear it, so "kept" stays in front.
    PrefsStorage::GetCollectionValue("texts", texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"kept", "a", "", "b"}));

    std::vector<int> ints{9};
    // A missing entry and an empty one both add nothing; neither yields a zero element.
    PrefsStorage::GetCollectionValue("missing", ints);
    PrefsStorage::GetCollectionValue("empty", ints);
    EXPECT_EQ(ints, std::vector<int>{9});
    PrefsStorage::GetCollectionValue("ints", ints);
    EXPECT_EQ(ints, (std::vector<int>{9, 1, 2, -3}));

    // A set works as a target too, and it orders the values itself: stored as true, false, held as
    // false, true.
    std::set<bool> flags;
    PrefsStorage::GetCollectionValue("flags", flags);
    EXPECT_EQ(flags, (std::set<bool>{false, true}));

    std::vector<float> floats;
    PrefsStorage::GetCollectionValue("floats", floats);
    // The nearest float to 0.3333333 is one step below 1.0f / 3.0f, so the expected value has to
    // be spelled with the stored digits.
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 0.3333333f}));

    // Element types the stored forms do not cover are skipped.
    std::vector<double> doubles;
    // No error here, although the same element type makes ParseValue and GetDictionary throw a
    // CastError.
    PrefsStorage::GetCollectionValue("ints", doubles);
    EXPECT_TRUE(doubles.empty());
}

TEST_F(PrefsStorageTest, ABadElementStopsTheReadingWithItsError) {
    struct Case {
        const char* stored;
        // Elements are appended one at a time as they are parsed. In " 7 ,+8,2147483648" the
        // blanks and the plus sign are accepted, 7 and 8 go in, and the third number, one above
        // the largest int, throws.
        std::vector<int> before;  // what was appended before the failure
        enum { Format, Overflow } error;
    } cases[] = {
        {"1,,2", {1}, Case::Format},         {"1,x", {1}, Case::Format},
        {"1.5", {}, Case::Format},           {" 7 ,+8,2147483648", {7, 8}, Case::Overflow},
        {"-2147483649", {}, Case::Overflow},
    };
    for (const Case& c : cases) {
        _store->SetString("ints", c.stored);
        std::vector<int> ints;
        if (c.error == Case::Format) {
            EXPECT_THROW(PrefsStorage::GetCollectionValue("ints", ints), FormatError) << c.stored;
        } else {
            EXPECT_THROW(PrefsStorage::GetCollectionValue("ints", ints), OverflowError) << c.stored;
        }
        EXPECT_EQ(ints, c.before) << c.stored;
    }
    // The two ends of the int range are themselves valid; the cases above go one past each.
    _store->SetString("ints", "-2147483648,2147483647");
    std::vector<int> limits;
    PrefsStorage::GetCollectionValue("ints", limits);
    EXPECT_EQ(limits, (std::vector<int>{INT32_MIN, INT32_MAX}));

    _store->SetString("flags", "True,maybe");
    std::vector<bool> flags;
    // Stricter than GetBoolValue, which reads an unknown word as false.
    EXPECT_THROW(PrefsStorage::GetCollectionValue("flags", flags), FormatError);
    EXPECT_EQ(flags, std::vector<bool>{true});
}

TEST_F(PrefsStorageTest, AFloatWrittenWithADecimalCommaSplitsInTwo) {
    ScopedCulture russian(Ru());
    PrefsStorage::SaveCollectionValue("floats", std::vector<float>{1.5f}, false);
    EXPECT_EQ(Text("floats"), "1,5");
    std::vector<float> floats;
    PrefsStorage::GetCollectionValue("floats", floats);
    EXPECT_EQ(floats, (std::vector<float>{1.0f, 5.0f}));
}

TEST_F(PrefsStorageTest, Dictionaries) {
    // An ordered map makes the stored text predictable, because entries are written in iteration
    // order.
    PrefsStorage::SaveDictionaryValue("names", std::map<int, std::string>{{1, "x"}, {2, "y"}},
                                      false);
    EXPECT_EQ(Text("names"), "1=x,2=y");
    auto names = PrefsStorage::GetDictionary("names", std::map<int, std::string>{});
    EXPECT_EQ(names, (std::map<int, std::string>{{1, "x"}, {2, "y"}}));

    // The pair is split at each equals sign and only the first two parts count, so "z" is dropped
    // without an error.
    _store->SetString("names", "1=x=z");
    EXPECT_EQ(PrefsStorage::GetDictionary("names", std::map<int, std::string>{}),
              (std::map<int, std::string>{{1, "x"}}));

    // A missing or empty entry returns the whole fallback. Once there is something to parse, the
    // fallback is not merged in: its own key is absent from the "flags" result below.
    const std::unordered_map<std::string, bool> fallback{{"fallback", true}};
    EXPECT_EQ(PrefsStorage::GetDictionary("missing", fallback), fallback);
    _store->SetString("empty", "");
    EXPECT_EQ(PrefsStorage::GetDictionary("empty", fallback), fallback);

    // Blanks around a boolean value are ignored, as in GetBoolValue.
    _store->SetString("flags", "sound=true,music= False ");
    EXPECT_EQ(PrefsStorage::GetDictionary("flags", fallback),
              (std::unordered_map<std::string, bool>{{"sound", true}, {"music", false}}));

    using IntToText = std::map<int, std::string>;
    // Each text breaks one rule: no equals sign leaves no second part to index, a repeated key is
    // refused instead of overwriting, and a key must parse as its type. The last case has a valid
    // text but a value type that cannot be parsed.
    _store->SetString("bad", "1");
    EXPECT_THROW(PrefsStorage::GetDictionary("bad", IntToText{}), IndexError);
    _store->SetString("bad", "1=x,1=y");
    EXPECT_THROW(PrefsStorage::GetDictionary("bad", IntToText{}), DuplicateKeyError);
    _store->SetString("bad", "one=x");
    EXPECT_THROW(PrefsStorage::GetDictionary("bad", IntToText{}), FormatError);
    _store->SetString("bad", "1=2");
    EXPECT_THROW((PrefsStorage::GetDictionary("bad", std::map<int, double>{})), CastError);
}

TEST_F(PrefsStorageTest, ParseValueByElementType) {
    EXPECT_EQ(PrefsStorage::ParseValue<int>(" -42 "), -42);
    // Texts keep their blanks, while numbers are trimmed.
    EXPECT_EQ(PrefsStorage::ParseValue<std::string>(" as is "), " as is ");
    EXPECT_EQ(PrefsStorage::ParseValue<float>("0.25"), 0.25f);
    EXPECT_EQ(PrefsStorage::ParseValue<bool>("FALSE"), false);
    // Other types are handed the raw text when they can hold it.
    EXPECT_EQ(PrefsStorage::ParseValue<std::filesystem::path>("a/b"), std::filesystem::path("a/b"));
    // A double cannot be made from the raw text, so the type itself is refused, however well
    // formed the number is.
    EXPECT_THROW(PrefsStorage::ParseValue<double>("1.5"), CastError);
    EXPECT_THROW(PrefsStorage::ParseValue<int>("4e2"), FormatError);
    EXPECT_THROW(PrefsStorage::ParseValue<float>("1,5"), FormatError);
}

TEST_F(PrefsStorageTest, SaveDecidesWhenTheStoreIsFlushed) {
    PrefsStorage::SaveIntValue("level", 3, false);
    PrefsStorage::SaveBoolValue("rate_me", true, false);
    // Two saves with false have changed the store without flushing it.
    EXPECT_EQ(_store->FlushCount(), 0);
    PrefsStorage::SavePrefs();
    EXPECT_EQ(_store->FlushCount(), 1);
    // Flushed() shows the content as of the last flush, so this proves that the earlier unflushed
    // save was carried along.
    EXPECT_EQ(std::get<std::string>(_store->Flushed().at("rate_me")), "True");

    // With true the save flushes by itself, without a call to SavePrefs.
    PrefsStorage::SaveCollectionValue("ints", std::vector<int>{1}, true);
    EXPECT_EQ(_store->FlushCount(), 2);
    EXPECT_EQ(std::get<std::string>(_store->Flushed().at("ints")), "1");
}

TEST(PrefsStorageOnDisk, WritesReachTheFileAtTheFlush) {
    // Declared first so that it is destroyed last, after the store that writes into it.
    test::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    auto store = std::make_shared<FilePrefsStore>(file);
    ScopedPrefsStore installed(store);

    PrefsStorage::SaveIntValue("last_completed_level", 4, false);
    // A second store opened on the same path sees only what is on disk, so the new value is still
    // held in memory by the first one.
    EXPECT_FALSE(FilePrefsStore(file).HasKey("last_completed_level"));
    PrefsStorage::SavePrefs();
    EXPECT_EQ(FilePrefsStore(file).GetInt("last_completed_level"), 4);

    PrefsStorage::SaveBoolValue("sound_state", false, true);
    EXPECT_EQ(FilePrefsStore(file).GetString("sound_state"), "False");
}

}  // namespace
}  // namespace tarn
