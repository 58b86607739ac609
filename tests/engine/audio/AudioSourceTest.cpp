/*
 * Plays clips through AudioSource on the fixture's null backend and advances time by ticking
 * frames, so no sound hardware is involved. A source loads its clip by path and plays it on a
 * channel of the current backend, while the scene's AudioListener sets the master volume of that
 * backend. The last test puts a second backend on top to see what moves over to it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/support/PresentationFixture.h"

namespace tarn {
namespace {

using test::PresentationFixture;

class Audio : public PresentationFixture {
  protected:
    AudioListener& Listener() { return AudioListener::Of(engine.GetScene()); }

    // The path and the music flag are set before the first GetClip or Play, so the source picks
    // its clip and channel kind from them.
    AudioSource* MakeSource(const std::string& clip, bool music = false) {
        auto* s = Make("Source")->AddComponent<AudioSource>();
        s->clipPath = clip;
        s->music = music;
        return s;
    }
};

TEST_F(Audio, ASourcePlaysItsClipUntilTheClipEndsOrItIsStopped) {
    AudioSource* source = MakeSource("Sound/test-beep");  // 0.25 s
    ASSERT_NE(source->GetClip(), nullptr);
    EXPECT_FLOAT_EQ(source->GetClip()->GetLength(), 0.25f);
    EXPECT_EQ(AudioClip::Load("Sound/test-beep"), source->GetClip()) << "clips are shared";

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    for (int i = 0; i < 12; ++i) {  // 0.2 s
        Frame();
    }
    EXPECT_TRUE(source->IsPlaying());
    // Four more frames make 16, about 0.267 s, which is past the clip's 0.25 s.
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    // One second is four times the clip's length, so only a looping source is still playing.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(backend.audio.ChannelLoops(0));
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "a hidden source falls silent";
}

TEST_F(Audio, TheMasterVolumeReachesTheDeviceAndMissingClipsPlayNothing) {
    AudioSource* source = MakeSource("Sound/test-beep");
    Listener().SetVolume(0.0f);
    EXPECT_FLOAT_EQ(backend.audio.MasterVolume(), 0.0f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying()) << "sound goes on underneath at volume 0";
    Listener().SetVolume(1.0f);
    EXPECT_FLOAT_EQ(backend.audio.MasterVolume(), 1.0f);

    // From here the null device refuses files that do not exist.
    backend.audio.SetMissingFilesLoad(false);
    LogCapture log;
    AudioSource* missing = MakeSource("Sound/not-there");
    EXPECT_EQ(missing->GetClip(), nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "Sound/not-there.wav or .ogg under " + Resources::AssetRoot().string()))
        << "the missing file is named";
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());
}

TEST_F(Audio, ASecondBackendGetsTheVolumeAndTheClipsAgain) {
    AudioSource* source = MakeSource("Sound/test-beep", true);
    Listener().SetVolume(0.5f);
    {
        // Becomes the current backend for this scope. The frame after it carries the listener's
        // volume over, without another SetVolume.
        NullBackend other;
        Frame();
        EXPECT_FLOAT_EQ(other.audio.MasterVolume(), 0.5f);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        ASSERT_EQ(other.audio.Records().size(), 1u);
        EXPECT_EQ(other.audio.Records()[0].channelKind, ChannelKind::Music);
        EXPECT_TRUE(backend.audio.Records().empty());
    }
    EXPECT_EQ(&Backend::Audio(), &backend.audio) << "the first backend is back";
    // The sound was playing on the backend that has gone, and it does not resume on the first one.
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace tarn
