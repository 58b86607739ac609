#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/messaging/IdTable.h"
#include "engine/base/Guid.h"

namespace tarn {

// The sound effects and jingles of the game. Components send `PlaySound` or `StopSound` with
// one of these identifiers; the sound manager turns it into a clip through SoundMap().
struct SoundId {
    static constexpr TableId<SoundId> ButtonClick{0};
    static constexpr TableId<SoundId> Coin{1};
    static constexpr TableId<SoundId> DoorOpen{2};
    static constexpr TableId<SoundId> Key{3};
    static constexpr TableId<SoundId> LockOpen{4};
    static constexpr TableId<SoundId> PlayButtonClick{5};
    static constexpr TableId<SoundId> PlayerDie{6};
    static constexpr TableId<SoundId> PlayerMove{7};
    static constexpr TableId<SoundId> PlayerYeah{8};
    static constexpr TableId<SoundId> RotatePlatform{9};
    static constexpr TableId<SoundId> StakesOn{10};
    static constexpr TableId<SoundId> LooseLevel{11};
    static constexpr TableId<SoundId> WinLevel{12};

    static constexpr std::array<std::string_view, 13> Names = {
        "ButtonClick",     "Coin",       "DoorOpen",   "Key",        "LockOpen",
        "PlayButtonClick", "PlayerDie",  "PlayerMove", "PlayerYeah", "RotatePlatform",
        "StakesOn",        "LooseLevel", "WinLevel",
    };

    // The clip of each entry, in the same order.
    static constexpr std::array<std::string_view, 13> Paths = {
        "Sound/button-click", "Sound/coin",
        "Sound/door-open",    "Sound/key",
        "Sound/lock-open",    "Sound/play-button-click",
        "Sound/player-die",   "Sound/player-move",
        "Sound/player-yeah",  "Sound/rotate-platform",
        "Sound/stakes-on",    "Music/loose-level",
        "Music/win-level",
    };

    static const std::array<Guid, 13>& Ids() {
        static const std::array<Guid, 13> ids = NewIdTable<13>();
        return ids;
    }

    // Identifier -> resource path of its clip, built on first use.
    static const std::unordered_map<Guid, std::string>& SoundMap();
};

}  // namespace tarn
