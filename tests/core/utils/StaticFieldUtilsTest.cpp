/*
 * Checks the reverse lookup from identifier to entry name, for a table that extends EventId and
 * for one whose two entries share a Guid.
 */
#include "core/utils/StaticFieldUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "core/messaging/EventId.h"
#include "core/messaging/IdTable.h"

namespace tarn {
namespace {

// A table that adds entries to the event table.
#define TARN_TOOL_EVENT_IDS(EVENT) EVENT(ReplayStep, int)
struct ToolEventId : EventId {
    using Base = EventId;
    TARN_ID_TABLE(ToolEventId, TARN_TOOL_EVENT_IDS)
    TARN_TOOL_EVENT_IDS(TARN_EVENT_ENTRY)
};

// Two entries sharing one identifier.
struct TwinId {
    static constexpr std::array<std::string_view, 2> Names = {"Left", "Right"};
    // Both names get an equal Guid, so a map keyed by identifier has no single name to give for
    // it.
    static const std::array<Guid, 2>& Ids() {
        static const std::array<Guid, 2> ids = {Guid(1, 2), Guid(1, 2)};
        return ids;
    }
};

TEST(StaticFieldUtils, MapsEveryIdentifierOfATableAndItsBaseToItsName) {
    auto names = StaticFieldUtils::GetStaticReadonly<ToolEventId>();
    // The one entry added here comes on top of all inherited ones.
    EXPECT_EQ(names.size(), EventId::Names.size() + 1);
    EXPECT_EQ(names.at(ToolEventId::ReplayStep), "ReplayStep");
    EXPECT_EQ(names.at(EventId::MovePlayer), "MovePlayer");
    // The lookup goes from a derived table to its base, not the other way, and an unknown
    // identifier gives an empty name.
    EXPECT_EQ(StaticFieldUtils::NameOf<EventId>(ToolEventId::ReplayStep), "");
    EXPECT_EQ(StaticFieldUtils::NameOf<EventId>(Guid::NewV4()), "");
}

TEST(StaticFieldUtils, TwoEntriesWithOneIdentifierAreADuplicateIdentifierError) {
    EXPECT_THROW(StaticFieldUtils::GetStaticReadonly<TwinId>(), DuplicateIdentifierError);
}

}  // namespace
}  // namespace tarn
