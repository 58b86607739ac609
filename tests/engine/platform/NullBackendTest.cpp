#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/MediaInfo.h"
#include "engine/platform/Backend.h"
#include "engine/platform/NullBackend.h"

namespace tarn {
namespace {

// The macro is a string literal that the compiler joins to the path, so the fixtures are found
// whatever the working directory is.
const std::filesystem::path kFixtures = TARN_SOURCE_DIR "/tests/engine/fixtures";

TEST(NullAudioDevice, AClipStopsPlayingOnceItsLengthHasPassedUnlessItLoops) {
    NullAudioDevice device;
    ClipId beep = device.LoadClip("Sound/test-beep", kFixtures / "Sound/test-beep.wav");
    ASSERT_NE(beep, kNoClip);
    EXPECT_FLOAT_EQ(device.ClipLength(beep), 0.25f) << "read from the WAV header";
    // No file is given this time, so the clip can only be found by the name it was first loaded
    // under.
    EXPECT_EQ(device.LoadClip("Sound/test-beep", {}), beep) << "loaded once per path";

    ChannelId once = device.OpenChannel(ChannelKind::Effect);
    ChannelId looping = device.OpenChannel(ChannelKind::Effect);
    device.Play(once, beep, false);
    device.Play(looping, beep, true);
    device.Update(0.2f);
    EXPECT_TRUE(device.IsPlaying(once));
    // The clock now stands at 0.3 s, past the clip's 0.25 s; after the first update, at 0.2 s, it
    // was still short of it.
    device.Update(0.1f);
    EXPECT_FALSE(device.IsPlaying(once));
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Update(5.0f);
    EXPECT_TRUE(device.IsPlaying(looping));
    device.Stop(looping);
    EXPECT_FALSE(device.IsPlaying(looping));

    using K = AudioRecord::Kind;
    const std::vector<AudioRecord>& r = device.Records();
    // Two plays, one end and one stop. The looping channel passes its clip's length many times
    // over without adding an Ended record.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, K::Play);
    EXPECT_EQ(r[0].channel, once);
    EXPECT_EQ(r[0].clip, "Sound/test-beep");
    EXPECT_EQ(r[1].kind, K::Play);
    EXPECT_TRUE(r[1].loop);
    EXPECT_EQ(r[2].kind, K::Ended);
    EXPECT_EQ(r[2].channel, once);
    // Stamped with the time of the update that noticed the end, 0.2 + 0.1, not with the 0.25 s at
    // which the clip ran out.
    EXPECT_NEAR(r[2].time, 0.3, 1e-6);
    EXPECT_EQ(r[3].kind, K::Stop);
    EXPECT_NEAR(r[3].time, 5.3, 1e-5);
}

TEST(NullAudioDevice, MissingFilesGetTheDefaultLengthAndOnlyOnePieceOfMusicSounds) {
    NullAudioDevice device;
    device.SetDefaultClipLength(2.0f);
    ClipId a = device.LoadClip("Music/a", {});
    ClipId b = device.LoadClip("Music/b", kFixtures / "Sound/none.wav");
    EXPECT_FLOAT_EQ(device.ClipLength(a), 2.0f);
    // Affects loads from here on; clips a and b stay usable below.
    device.SetMissingFilesLoad(false);
    EXPECT_EQ(device.LoadClip("Music/c", {}), kNoClip) << "as a real device would";

    ChannelId m1 = device.OpenChannel(ChannelKind::Music);
    ChannelId m2 = device.OpenChannel(ChannelKind::Music);
    ChannelId fx = device.OpenChannel(ChannelKind::Effect);
    device.Play(m1, a, true);
    device.Play(fx, b, false);
    // Starting music on a second music channel silences the first, while the effect channel
    // playing the same clip goes on.
    device.Play(m2, b, true);
    EXPECT_FALSE(device.IsPlaying(m1));
    EXPECT_TRUE(device.IsPlaying(m2));
    EXPECT_TRUE(device.IsPlaying(fx)) << "effects mix with the music";
    // One entry per sounding channel, so clip b is listed twice, for fx and m2.
    EXPECT_EQ(device.PlayingClips(), (std::vector<std::string>{"Music/b", "Music/b"}));
    device.CloseChannel(m2);
    // m1 is silent but still open, so it counts along with fx.
    EXPECT_EQ(device.OpenChannelCount(), 2);
    // Closing a channel that is still playing is recorded as a stop.
    EXPECT_EQ(device.Records().back().kind, AudioRecord::Kind::Stop);
}

TEST(MediaInfo, PictureSizesAndSoundLengthsComeFromTheFileHeaders) {
    EXPECT_EQ(ReadPngSize(kFixtures / "Sprites/Test/crate.png"), Vector2(64, 32));
    // A file of the wrong format and a missing file both give no value rather than a zero size.
    EXPECT_EQ(ReadPngSize(kFixtures / "Sound/test-beep.wav"), std::nullopt);
    EXPECT_EQ(ReadPngSize(kFixtures / "Sprites/Test/none.png"), std::nullopt);
    EXPECT_EQ(ReadWavLength(kFixtures / "Sprites/Test/crate.png"), std::nullopt);
    // A header cut short is no sound.
    std::filesystem::path cut = std::filesystem::temp_directory_path() / "tarn-cut.wav";
    {
        std::ifstream in(kFixtures / "Sound/test-beep.wav", std::ios::binary);
        // 30 bytes end inside the usual 44-byte WAV header. Binary mode on both streams keeps the
        // bytes unchanged on systems that translate line ends.
        std::string head(30, '\0');
        in.read(head.data(), 30);
        std::ofstream(cut, std::ios::binary) << head;
    }
    EXPECT_EQ(ReadWavLength(cut), std::nullopt);
    std::filesystem::remove(cut);
}

TEST(NullBackend, ItIsTheBackendWhileItLivesAndRecordsWhatTheFramesShowAndAsk) {
    // Kept to compare addresses after the block, when the backend's destructor must have put this
    // renderer back.
    IRenderer* before = &Backend::Renderer();
    {
        NullBackend backend(320, 200);
        EXPECT_EQ(&Backend::Renderer(), &backend.renderer);
        EXPECT_EQ(&Backend::Input(), &backend.input);

        IRenderer& r = Backend::Renderer();
        r.BeginFrame(Color::Black());
        r.SetClip(Rect(0, 0, 100, 100));
        r.DrawText({"Level 7", "", 24, Color::White(), TextAlign::MiddleCenter, {0, 0, 320, 50}});
        r.EndFrame();
        EXPECT_EQ(backend.renderer.FramesPresented(), 1);
        const TextDraw* t = backend.renderer.LastFrame().FindText("Level 7");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->align, TextAlign::MiddleCenter);
        // The clip in force when a draw is made is stored with its command.
        EXPECT_EQ(backend.renderer.LastFrame().commands[0].clip, Rect(0, 0, 100, 100));
        // Texts are measured as half as wide per character as the line is high.
        EXPECT_EQ(r.MeasureText("abcd\nab", "", 20, 0), Vector2(40, 40));
        // Eight characters of 10 make 80, twice the allowed width of 40, so they wrap into two
        // lines of 20. The width of 0 above sets no limit.
        EXPECT_EQ(r.MeasureText("abcdefgh", "", 20, 40), Vector2(40, 40));

        IPlatformServices& p = Backend::Platform();
        EXPECT_TRUE(p.OpenLink("mailto:someone@example.org?subject=Review"));
        p.SetClipboardText("copied");
        backend.platform.SetDeviceLanguage("de");
        EXPECT_EQ(backend.platform.OpenedLinks(),
                  (std::vector<std::string>{"mailto:someone@example.org?subject=Review"}));
        EXPECT_EQ(p.ClipboardText(), "copied");
        EXPECT_EQ(p.DeviceLanguage(), "de");

        std::vector<InputEvent> events;
        backend.input.PushPointerDown(3, {10, 20}, PointerButton::Secondary);
        backend.input.PushKeyPress(KeyCode::Escape);
        Backend::Input().Poll(events);
        // A key press is queued as a press and a release, so with the pointer event there are
        // three, the release last.
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].pointerId, 3);
        EXPECT_EQ(events[0].button, PointerButton::Secondary);
        EXPECT_EQ(events[2].type, InputEventType::KeyUp);
        // Poll empties the queue, so no event is delivered twice.
        EXPECT_EQ(backend.input.Pending(), 0u);
    }
    EXPECT_EQ(&Backend::Renderer(), before) << "what was there before is back";
}

TEST(NullBackend, FramesKeepTheirDrawsUntilRecordingIsTurnedOff) {
    NullRenderer r(320, 200);
    auto frame = [&r](const char* text, const Color& clear) {
        r.BeginFrame(clear);
        r.DrawText({text, "", 24, Color::White(), TextAlign::MiddleCenter, {0, 0, 320, 50}});
        r.FillRect({{0, 0, 10, 10}, Color::White()});
        r.EndFrame();
    };
    for (const char* text : {"one", "two", "three"}) {
        frame(text, Color::Black());
        ASSERT_EQ(r.LastFrame().commands.size(), 2u) << text << ": nothing of earlier frames";
        EXPECT_NE(r.LastFrame().FindText(text), nullptr);
        // EndFrame moves the finished draws to LastFrame, so the current frame is empty before the
        // next one begins.
        EXPECT_TRUE(r.CurrentFrame().commands.empty());
    }
    // Frames are still counted and keep their clear colour and size; only the draw commands are
    // dropped.
    r.SetRecording(false);
    frame("four", Color::White());
    EXPECT_EQ(r.FramesPresented(), 4);
    EXPECT_TRUE(r.LastFrame().commands.empty());
    EXPECT_EQ(r.LastFrame().clear, Color::White());
    EXPECT_EQ(r.LastFrame().width, 320);
}

}  // namespace
}  // namespace tarn
