#pragma once

#include <array>
#include <string_view>

#include "core/messaging/IdTable.h"

namespace tarn {

// The questions of the game's question bus: argument -> answer.
struct QuestionId {
    // -> MapInformation*: the current level
    static constexpr TableId<QuestionId> MapInformation{0};
    // CanPlayerMoveQuestion* -> CanPlayerMoveAnswerDto*: may the player take this step?
    static constexpr TableId<QuestionId> CanPlayerMove{1};
    // -> MapObjectContainer*: the registry of live map objects
    static constexpr TableId<QuestionId> SceneObjectMapContainer{2};
    // -> CoinCountDto*: the coins still to find
    static constexpr TableId<QuestionId> CoinCount{3};
    // -> Vector2: where the player stands
    static constexpr TableId<QuestionId> PlayerPosition{4};
    // -> the collected key colours
    static constexpr TableId<QuestionId> AvailableKeys{5};
    // -> PrefsDTO*: the settings record shared by the screen
    static constexpr TableId<QuestionId> Prefs{6};

    static constexpr std::array<std::string_view, 7> Names = {
        "MapInformation", "CanPlayerMove", "SceneObjectMapContainer", "CoinCount", "PlayerPosition",
        "AvailableKeys",  "Prefs",
    };

    static const std::array<Guid, 7>& Ids() {
        static const std::array<Guid, 7> ids = NewIdTable<7>();
        return ids;
    }
};

}  // namespace tarn
