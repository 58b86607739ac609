#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/messaging/IdTable.h"
#include "engine/base/Guid.h"

namespace tarn {

// The sound effects and jingles of the game, in order, each with the resource path of its
// clip. Components send `PlaySound` or `StopSound` with one of these identifiers; the sound
// manager turns it into a clip through SoundMap().
#define TARN_SOUND_IDS(SOUND)                         \
    SOUND(ButtonClick, "Sound/button-click")          \
    SOUND(Coin, "Sound/coin")                         \
    SOUND(DoorOpen, "Sound/door-open")                \
    SOUND(Key, "Sound/key")                           \
    SOUND(LockOpen, "Sound/lock-open")                \
    SOUND(PlayButtonClick, "Sound/play-button-click") \
    SOUND(PlayerDie, "Sound/player-die")              \
    SOUND(PlayerMove, "Sound/player-move")            \
    SOUND(PlayerYeah, "Sound/player-yeah")            \
    SOUND(RotatePlatform, "Sound/rotate-platform")    \
    SOUND(StakesOn, "Sound/stakes-on")                \
    SOUND(LooseLevel, "Music/loose-level")            \
    SOUND(WinLevel, "Music/win-level")

struct SoundId {
    TARN_ID_TABLE(SoundId, TARN_SOUND_IDS)
    TARN_SOUND_IDS(TARN_ID_ENTRY)

#define TARN_SOUND_PATH(name, path) path,
    // The clip of each entry, in list order.
    static constexpr std::array<std::string_view, Count> Paths = {TARN_SOUND_IDS(TARN_SOUND_PATH)};
#undef TARN_SOUND_PATH

    // Identifier -> resource path of its clip, built on first use.
    static const std::unordered_map<Guid, std::string>& SoundMap();
};

}  // namespace tarn
