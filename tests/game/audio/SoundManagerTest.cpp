/*
 * Drives the sound manager through the event system, as the game does, and reads the outcome from
 * the clips the audio backend reports as playing. The tests cover how channels are given out, what
 * is done with events that name no sound, and how one manager and its music last across screen
 * changes. A screen has to be built first, since the manager in it is what handles the events.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/messaging/EventId.h"
#include "game/audio/SoundId.h"
#include "game/audio/SoundManager.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/SceneUtils.h"

namespace tarn {
namespace {

class Sounds : public test::MenuFixture {
  protected:
    // A screen with a sound manager of two channels.
    void BuildScreen() {
        // The two AudioSource components beside the manager are its channels, so a third sound at
        // once has no free one.
        Build(nlohmann::json::parse(R"([
          { "name": "Sound", "components": [
              {"type": "SoundManager"}, {"type": "AudioSource"}, {"type": "AudioSource"} ] }
        ])"));
    }
    void Play(const Guid& sound) {
        KelEventSystem::Instance().SendEvent(EventId::PlaySound, sound);
    }
    void Stop(const Guid& sound) {
        KelEventSystem::Instance().SendEvent(EventId::StopSound, sound);
    }
    // What plays now, music left out unless asked for.
    std::vector<std::string> Playing(bool music = false) {
        std::vector<std::string> clips = backend.audio.PlayingClips();
        // The rfind call with position 0 tests for a prefix, so clips under Music/ are dropped and
        // a name with that text further on is kept.
        std::erase_if(
            clips, [&](const std::string& clip) { return !music && clip.rfind("Music/", 0) == 0; });
        // Sorted so that the expected lists don't depend on which channel holds which clip.
        std::sort(clips.begin(), clips.end());
        return clips;
    }
};

TEST_F(Sounds, FreeChannelsFirstThenARandomOneIsCutOff) {
    BuildScreen();
    Play(SoundId::Coin);
    Play(SoundId::Key);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Sound/coin", "Sound/key"}));
    // Both channels are busy now. Which clip is cut off is random, so the checks ask for two clips
    // with the new one among them, and not for a given survivor.
    Play(SoundId::DoorOpen);
    std::vector<std::string> now = Playing();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(std::count(now.begin(), now.end(), "Sound/door-open") == 1) << now[0] << now[1];
}

TEST_F(Sounds, FootstepsLoopUntilStoppedAndStoppingLeavesOtherClipsAlone) {
    BuildScreen();
    Play(SoundId::PlayerMove);
    Play(SoundId::Coin);
    const auto& channels = SoundManager::Channels();
    ASSERT_EQ(channels.size(), 2u);
    // Free channels are taken in order, so the first sound played sits in channel 0.
    EXPECT_TRUE(channels[0]->loop) << "the footsteps";
    EXPECT_FALSE(channels[1]->loop) << "the coin";
    Stop(SoundId::PlayerMove);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Sound/coin"}));
}

TEST_F(Sounds, WhatIsNoSoundIsReportedAndPlaysNothing) {
    BuildScreen();
    // Sent directly because Play takes a Guid, and this needs a payload of another type.
    KelEventSystem::Instance().SendEvent(AnyEvent(EventId::PlaySound), Value(3));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown event type 3"));
    const Guid stranger = Guid::NewV4();
    Play(stranger);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown clip guid " + stranger.ToString()));
    EXPECT_TRUE(Playing().empty());
}

TEST_F(Sounds, ALaterScreensCopyGoesAndTheFirstManagerPlaysOnWithOneHandlerEach) {
    BuildScreen();
    SoundManager* first = SoundManager::Instance();
    Play(SoundId::PlayerMove);
    SceneUtils::LoadScreen(*engine, SceneUtils::MainMenuScreenId);  // four channels of its own
    Frame(2);
    EXPECT_EQ(SoundManager::Instance(), first);
    // Still the two channels of the first screen: the menu's four were not taken over.
    EXPECT_EQ(SoundManager::Channels().size(), 2u);
    EXPECT_EQ(Find("SoundManager"), nullptr) << "the menu's copy removed its object";
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Sound/player-move"}))
        << "the footsteps went on across the change";
    // A second handler would play a clip twice for one event, so the copy must not leave one
    // behind. An event without a producer is passed over.
    for (const Guid& id : {Guid(EventId::PlaySound), Guid(EventId::StopSound)}) {
        ContextEventProducer* producer = KelEventSystem::Instance().FindEventProducer(id);
        if (producer != nullptr) {
            EXPECT_EQ(producer->ConsumerCount(), 1u);
        }
    }
    Play(SoundId::Coin);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"Sound/coin", "Sound/player-move"}));
}

TEST_F(Sounds, TheMusicStartsOnceAndRunsOnThroughTheScreens) {
    Open("MainMenu");
    SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
    Frame(2);
    SceneUtils::LoadScreen(*engine, SceneUtils::MainMenuScreenId);
    Frame(2);
    int starts = 0;
    // Counts the starts in the whole record, because music that was cut and begun again would look
    // the same in the list of playing clips.
    for (const AudioRecord& r : backend.audio.Records()) {
        starts += r.kind == AudioRecord::Kind::Play && r.clip == "Music/background" ? 1 : 0;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Playing(true), (std::vector<std::string>{"Music/background"}));

    // After this the next screen must start the music anew, so running on through screens can't
    // rest on a flag that it was once started.
    KelEventSystem::Instance().SendEvent(EventId::StopBackgroundMusic);
    EXPECT_TRUE(Playing(true).empty());
    SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
    Frame(2);
    EXPECT_EQ(Playing(true), (std::vector<std::string>{"Music/background"}))
        << "stopped music starts again with the next screen that has it";
}

}  // namespace
}  // namespace tarn
