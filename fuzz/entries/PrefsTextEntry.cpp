/*
 * Stores arbitrary text as one preference, reads it through PrefsStorage's typed getters and
 * checks that what was read survives being written and read again. The first input byte picks the
 * culture and the rest is the text. The typed checks read the stored key, give up quietly on a
 * StorageError, save the value under a second key and read that back. The culture and a fresh
 * in-memory store are installed for the scope of the run, before the first PrefsStorage call.
 */
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzEntries.h"
#include "core/storage/PrefsStorage.h"
#include "engine/services/Culture.h"
#include "engine/services/PrefsStore.h"

namespace tarn::fuzz {

namespace {

// kKey holds the input for the whole run and the checks only read it; kCopy is scratch that they
// overwrite in turn.
constexpr std::string_view kKey = "stored";
constexpr std::string_view kCopy = "copy";

const Culture& PickCulture(unsigned char selector) {
    static const char* const codes[] = {"en", "ru", "ge", "sp", "fr", "it"};
    // Results 0 to 5 index the codes and 6 means the invariant culture. The byte 65 gives 65 % 7 =
    // 2, which is "ge".
    const unsigned index = selector % 7u;
    return index == 6 ? Culture::Invariant() : *Culture::ForLanguage(codes[index]);
}

// Runs `read`; a StorageError is the documented answer to a malformed text.
template <class Read>
auto Try(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

// Compares written texts rather than doubles. A value such as 0.3333333333333333 may lose its last
// digit in the first write, but writing what came back must give the same text again.
void CheckDouble() {
    std::optional<double> value = Try([] { return PrefsStorage::GetDoubleValue(kKey, 0.0); });
    if (!value) {
        return;
    }
    PrefsStorage::SaveDoubleValue(kCopy, *value, false);
    const std::string text = PrefsStorage::GetStringValue(kCopy, "");
    std::optional<double> again = Try([] { return PrefsStorage::GetDoubleValue(kCopy, 0.0); });
    Expect(again.has_value(), "a double that was read cannot be read after writing: " + text);
    // Fifteen digits are not every double, but the written text is a fixed point.
    PrefsStorage::SaveDoubleValue(kCopy, *again, false);
    Expect(PrefsStorage::GetStringValue(kCopy, "") == text,
           "a double changes each time it is written: " + text);
}

void CheckDate() {
    std::optional<DateTime> value = Try([] { return PrefsStorage::GetDateTimeValue(kKey); });
    // With no text stored, the getter's answer is not a date taken from the input, so there is
    // nothing to check.
    if (!value || !PrefsStorage::ContainValue(kKey) ||
        PrefsStorage::GetStringValue(kKey, "").empty()) {
        return;
    }
    Expect(value->IsValid(), "an impossible date was read: " + value->ToString());
    PrefsStorage::SaveDateValue(kCopy, *value, false);
    std::optional<DateTime> again = Try([] { return PrefsStorage::GetDateTimeValue(kCopy); });
    Expect(again.has_value() && *again == *value,
           "a date reads back different: " + value->ToString());
}

// The collection written back holds what was read, less the empty elements at its head.
template <class T>
void CheckCollection(bool exact) {
    std::vector<T> read;
    // The getter fills an out parameter, so the lambda returns true just to give Try a value; an
    // empty optional then means that the read threw.
    if (!Try([&] {
            PrefsStorage::GetCollectionValue(kKey, read);
            return true;
        })) {
        return;
    }
    PrefsStorage::SaveCollectionValue(kCopy, read, false);
    std::vector<T> again;
    Expect(Try([&] {
               PrefsStorage::GetCollectionValue(kCopy, again);
               return true;
           }).has_value(),
           "a collection that was read cannot be read after writing: " +
               PrefsStorage::GetStringValue(kCopy, ""));
    if (!exact) {
        return;
    }
    std::vector<T> expected = read;
    // {"", "a", "", "b"} is expected back as {"a", "", "b"}, and a list of nothing but empty
    // strings as an empty list. Other element types are compared whole.
    if constexpr (std::is_same_v<T, std::string>) {
        std::size_t lead = 0;
        while (lead < expected.size() && expected[lead].empty()) {
            ++lead;
        }
        expected.erase(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(lead));
    }
    Expect(again == expected,
           "a collection reads back different: " + PrefsStorage::GetStringValue(kCopy, ""));
}

template <class Map>
void CheckDictionary() {
    std::optional<Map> read = Try([] { return PrefsStorage::GetDictionary(kKey, Map()); });
    if (!read) {
        return;
    }
    PrefsStorage::SaveDictionaryValue(kCopy, *read, false);
    std::optional<Map> again = Try([] { return PrefsStorage::GetDictionary(kCopy, Map()); });
    Expect(again.has_value() && *again == *read,
           "a dictionary reads back different: " + PrefsStorage::GetStringValue(kCopy, ""));
}

}  // namespace

void PrefsTextEntry(std::string_view input) {
    // front() on an empty view is undefined, and without a first byte there is no culture to pick.
    if (input.empty()) {
        return;
    }
    const Culture& culture = PickCulture(static_cast<unsigned char>(input.front()));
    input.remove_prefix(1);
    ScopedCulture scopedCulture(culture);
    ScopedPrefsStore scopedStore(std::make_shared<MemoryPrefsStore>());
    PrefsStorage::SaveStringValue(kKey, input, false);

    Expect(PrefsStorage::GetStringValue(kKey, "") == input, "a text is not kept as it was");
    const bool flag = PrefsStorage::GetBoolValue(kKey, true);
    PrefsStorage::SaveBoolValue(kCopy, flag, false);
    // The default is the opposite of the flag, so a read that fell back to it would show up as a
    // difference.
    Expect(PrefsStorage::GetBoolValue(kCopy, !flag) == flag, "a boolean reads back different");

    CheckDouble();
    CheckDate();
    CheckCollection<std::int32_t>(true);
    CheckCollection<bool>(true);
    CheckCollection<std::string>(true);
    // A float element goes through seven digits and, where the decimal separator is a comma,
    // through the collection's own separator; it only has to stay readable.
    CheckCollection<float>(false);
    CheckDictionary<std::map<std::int32_t, std::string>>();
    CheckDictionary<std::map<std::string, std::string>>();
    CheckDictionary<std::map<std::string, bool>>();
    CheckDictionary<std::map<std::string, std::int32_t>>();
}

}  // namespace tarn::fuzz
