/*
 * Checks the EventId and QuestionId tables against lists written out by hand. ExpectTable takes
 * pairs of entry and name and checks position, identifier format, uniqueness, stable storage and
 * the way back from identifier to name. An entry that is added, renamed or moved therefore fails
 * here until its list is changed to match.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/messaging/EventId.h"
#include "core/messaging/QuestionId.h"
#include "core/messaging/Value.h"
#include "core/utils/StaticFieldUtils.h"

namespace tarn {
namespace {

// Every entry reads as a fresh version-4 identifier, distinct from the others and the same
// each time it is read, and its name comes back through the reverse lookup.
template <class Table>
void ExpectTable(const std::vector<std::pair<TableId<Table>, std::string_view>>& entries) {
    // An ASSERT, because the loop uses the list's index on the table's own arrays; a longer list
    // would read past their end.
    ASSERT_EQ(entries.size(), Table::Names.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [entry, name] = entries[i];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(entry.Index(), i);  // declaration order
        const Guid& id = entry;
        std::string text = id.ToString();
        EXPECT_EQ(text.size(), 36u);
        // In the 8-4-4-4-12 text form, index 14 is the first digit of the third group, which holds
        // the version.
        EXPECT_EQ(text[14], '4');
        // Index 19 opens the fourth group. Its top two bits are the variant, binary 10, which
        // leaves the hex digits 8, 9, a and b.
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos);
        EXPECT_TRUE(seen.insert(text).second);
        // Compares addresses and not values: the entry has to refer to the identifier stored in
        // the table, so that reading it twice cannot give two different ones.
        EXPECT_EQ(&entry.Get(), &Table::Ids()[i]);
        EXPECT_EQ(StaticFieldUtils::NameOf<Table>(entry), name);
    }
}

TEST(IdTable, EventIdHasItsTwentyFourEventsInOrder) {
    using E = EventId;
    ExpectTable<EventId>({
        {E::TopButtonPressed, "TopButtonPressed"},
        {E::BottomButtonPressed, "BottomButtonPressed"},
        {E::LeftButtonPressed, "LeftButtonPressed"},
        {E::RightButtonPressed, "RightButtonPressed"},
        {E::StopPlayer, "StopPlayer"},
        {E::MovePlayer, "MovePlayer"},
        {E::RegisterMapObject, "RegisterMapObject"},
        {E::DestroyMapObject, "DestroyMapObject"},
        {E::AllCoinsFound, "AllCoinsFound"},
        {E::GoToWinState, "GoToWinState"},
        {E::PlayerDie, "PlayerDie"},
        {E::ViewMapOn, "ViewMapOn"},
        {E::ViewMapOff, "ViewMapOff"},
        {E::PlayerOnMovePlatform, "PlayerOnMovePlatform"},
        {E::PlayerOnMovePlatformNow, "PlayerOnMovePlatformNow"},
        {E::PlayerOutsideMovePlatform, "PlayerOutsideMovePlatform"},
        {E::MovePlatformButtonPressed, "MovePlatformButtonPressed"},
        {E::RotateButtonPressed, "RotateButtonPressed"},
        {E::ObtainKey, "ObtainKey"},
        {E::PauseButtonPressed, "PauseButtonPressed"},
        {E::PlayBackgroundMusic, "PlayBackgroundMusic"},
        {E::StopBackgroundMusic, "StopBackgroundMusic"},
        {E::PlaySound, "PlaySound"},
        {E::StopSound, "StopSound"},
    });
}

TEST(IdTable, QuestionIdHasItsSevenQuestionsInOrder) {
    using Q = QuestionId;
    ExpectTable<QuestionId>({
        {Q::MapInformation, "MapInformation"},
        {Q::CanPlayerMove, "CanPlayerMove"},
        {Q::SceneObjectMapContainer, "SceneObjectMapContainer"},
        {Q::CoinCount, "CoinCount"},
        {Q::PlayerPosition, "PlayerPosition"},
        {Q::AvailableKeys, "AvailableKeys"},
        {Q::Prefs, "Prefs"},
    });
}

TEST(IdTable, AnEntryTravelsAsItsIdentifier) {
    Value payload = EventId::PlaySound;  // as a sound identifier travels in PlaySound
    // The payload is read back as a plain Guid, so a receiver needs to know nothing about the
    // table it came from.
    EXPECT_EQ(payload.As<Guid>(), EventId::PlaySound.Get());
    EXPECT_TRUE(EventId::PlaySound == EventId::PlaySound);
    EXPECT_FALSE(EventId::PlaySound == EventId::StopSound);
    // ExpectTable looks for duplicates within one table only; this compares a pair from two
    // tables.
    EXPECT_NE(Guid(EventId::MovePlayer), Guid(QuestionId::PlayerPosition));
}

}  // namespace
}  // namespace tarn
