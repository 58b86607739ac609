#pragma once

#include <array>
#include <string_view>

#include "core/messaging/IdTable.h"

namespace tarn {

// The events of the game's event bus, with what each one carries.
struct EventId {
    // none: move (or pan the map view) up
    static constexpr TableId<EventId> TopButtonPressed{0};
    // none: move down
    static constexpr TableId<EventId> BottomButtonPressed{1};
    // none: move left
    static constexpr TableId<EventId> LeftButtonPressed{2};
    // none: move right
    static constexpr TableId<EventId> RightButtonPressed{3};
    // none: a move button was released
    static constexpr TableId<EventId> StopPlayer{4};
    // Vector2: the player's new position
    static constexpr TableId<EventId> MovePlayer{5};
    // IMapObject*: a map object announcing itself on its first frame
    static constexpr TableId<EventId> RegisterMapObject{6};
    // IMapObject*: a map object about to go (a collected coin)
    static constexpr TableId<EventId> DestroyMapObject{7};
    // none: the last coin was taken
    static constexpr TableId<EventId> AllCoinsFound{8};
    // none: the player walked into the open door
    static constexpr TableId<EventId> GoToWinState{9};
    // none: raised spikes hit the player
    static constexpr TableId<EventId> PlayerDie{10};
    // none: the map viewing mode starts
    static constexpr TableId<EventId> ViewMapOn{11};
    // none: the map viewing mode ends
    static constexpr TableId<EventId> ViewMapOff{12};
    // none: the player stepped onto a moving platform
    static constexpr TableId<EventId> PlayerOnMovePlatform{13};
    // none: the player is still on a moving platform
    static constexpr TableId<EventId> PlayerOnMovePlatformNow{14};
    // none: the player has left the moving platforms
    static constexpr TableId<EventId> PlayerOutsideMovePlatform{15};
    // the pressed moving-platform button
    static constexpr TableId<EventId> MovePlatformButtonPressed{16};
    // the pressed rotate button
    static constexpr TableId<EventId> RotateButtonPressed{17};
    // KeyType: the colour of a collected key
    static constexpr TableId<EventId> ObtainKey{18};
    // none
    static constexpr TableId<EventId> PauseButtonPressed{19};
    // none
    static constexpr TableId<EventId> PlayBackgroundMusic{20};
    // none
    static constexpr TableId<EventId> StopBackgroundMusic{21};
    // Guid of the sound table: the clip to play
    static constexpr TableId<EventId> PlaySound{22};
    // Guid of the sound table: the clip to stop
    static constexpr TableId<EventId> StopSound{23};

    static constexpr std::array<std::string_view, 24> Names = {
        "TopButtonPressed",
        "BottomButtonPressed",
        "LeftButtonPressed",
        "RightButtonPressed",
        "StopPlayer",
        "MovePlayer",
        "RegisterMapObject",
        "DestroyMapObject",
        "AllCoinsFound",
        "GoToWinState",
        "PlayerDie",
        "ViewMapOn",
        "ViewMapOff",
        "PlayerOnMovePlatform",
        "PlayerOnMovePlatformNow",
        "PlayerOutsideMovePlatform",
        "MovePlatformButtonPressed",
        "RotateButtonPressed",
        "ObtainKey",
        "PauseButtonPressed",
        "PlayBackgroundMusic",
        "StopBackgroundMusic",
        "PlaySound",
        "StopSound",
    };

    static const std::array<Guid, 24>& Ids() {
        static const std::array<Guid, 24> ids = NewIdTable<24>();
        return ids;
    }
};

}  // namespace tarn
