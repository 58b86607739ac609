/*
 * Pins the table of sounds: the position of an entry, the clip path it maps to and, for one of
 * them, the name it is found under. A sound added, dropped or moved in the table fails here until
 * the list is changed with it.
 */
#include "game/audio/SoundId.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/utils/StaticFieldUtils.h"

namespace tarn {
namespace {

// Each sound, in order, with the clip it plays.
TEST(SoundId, EachEntryNamesItsClip) {
    using S = SoundId;
    const std::vector<std::pair<TableId<SoundId>, std::string>> entries = {
        {S::ButtonClick, "Sound/button-click"}, {S::Coin, "Sound/coin"},
        {S::DoorOpen, "Sound/door-open"},       {S::Key, "Sound/key"},
        {S::LockOpen, "Sound/lock-open"},       {S::PlayButtonClick, "Sound/play-button-click"},
        {S::PlayerDie, "Sound/player-die"},     {S::PlayerMove, "Sound/player-move"},
        {S::PlayerYeah, "Sound/player-yeah"},   {S::RotatePlatform, "Sound/rotate-platform"},
        {S::StakesOn, "Sound/stakes-on"},       {S::LooseLevel, "Music/loose-level"},
        {S::WinLevel, "Music/win-level"},
    };
    // The sizes come first because the loop walks the list alone and would miss a sound that is
    // not in it. Positions count from zero: Coin is 1, WinLevel is 12.
    ASSERT_EQ(SoundId::Count, entries.size());
    ASSERT_EQ(SoundId::SoundMap().size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [entry, path] = entries[i];
        SCOPED_TRACE(path);
        EXPECT_EQ(entry.Index(), i);
        EXPECT_EQ(SoundId::SoundMap().at(entry), path);
    }
    EXPECT_EQ(StaticFieldUtils::NameOf<SoundId>(SoundId::LooseLevel), "LooseLevel");
}

}  // namespace
}  // namespace tarn
