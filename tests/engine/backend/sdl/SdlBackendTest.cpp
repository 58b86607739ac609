// The window backend on SDL's off-screen video driver and dummy sound driver: what reaches
// the window's pixels, which frames are presented, sound channels, links.
#if TARN_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <compare>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/backend/MediaInfo.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlEventInjection.h"
#include "engine/backend/sdl/SdlInputSource.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

const std::filesystem::path kFixtures = TARN_SOURCE_DIR "/tests/engine/fixtures";

// A colour without alpha, printable so that a failed expectation shows its three values.
struct Pixel {
    int r, g, b;
    friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
        return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
    }
    // Besides equality this gives the ordering that std::set<Pixel> needs; it compares r, then g,
    // then b.
    auto operator<=>(const Pixel&) const = default;
};

// Sets SDL's drivers for as long as it lives.
class SdlDrivers {
  public:
    // SDL reads these variables when its subsystems start, so an object of this class has to exist
    // before a window or sound device is opened. The last argument of 1 replaces a value that is
    // already set.
    SdlDrivers(const char* video, const char* audio) {
        setenv("SDL_VIDEODRIVER", video, 1);
        setenv("SDL_AUDIODRIVER", audio, 1);
#if defined(TARN_SANITIZED)
        // The system's GL drivers leak at exit; the sanitizer build draws in software.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
    }
    // Clears all four names in every build. Unsetting a variable that was never set does nothing,
    // so the two sanitizer settings need no condition here.
    ~SdlDrivers() {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
};

// A 320 x 200 off-screen window with drawing and the UI hooked into an engine; the camera
// shows 10 world units across the height, so one unit is 20 pixels.
class SdlWindow : public ::testing::Test {
  protected:
    // Builds the engine first, then the presentation that hooks into it, then the window. If no
    // window can be opened the test is skipped: its body does not run but TearDown still does,
    // with window null and no camera made.
    void SetUp() override {
        Resources::SetAssetRootOverride(kFixtures);
        SpriteLibrary::Clear();
        RegisterEngineComponents(registry);
        engine = std::make_unique<Engine>(registry);
        presentation = std::make_unique<Presentation>(*engine);
        std::string error;
        WindowOptions options;
        options.width = 320;
        options.height = 200;
        // Waiting for the display would only slow the tests down, and the sound device has tests
        // of its own below.
        options.vsync = false;
        options.audio = false;
        window = SdlBackend::Open(options, error);
        if (!window) {
            GTEST_SKIP() << "no off-screen SDL window: " << error;
        }
        GameObject* cameraObject = Make("Camera");
        // The camera stands back along z from the sprites, which the tests place at z 0. An
        // orthographic size of 5 is half the visible height.
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>()->orthographicSize = 5;
    }

    // The engine shuts down while presentation and window still exist. The presentation was made
    // from a reference to the engine, so it goes before it, and the window goes last. The sprite
    // library and the asset root are shared between tests and are put back to empty.
    void TearDown() override {
        engine->Shutdown();
        presentation.reset();
        engine.reset();
        window.reset();
        SpriteLibrary::Clear();
        Resources::SetAssetRootOverride({});
    }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return engine->GetScene().CreateObject(name, parent);
    }

    // All sprites show the same checker, so tests tell them apart by position, order and tint.
    SpriteRenderer* MakeSprite(Vector3 position, int order) {
        GameObject* o = Make("Sprite");
        o->GetTransform().SetPosition(position);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite("Sprites/Test/checker");
        s->sortingOrder = order;
        return s;
    }

    void Frame() { engine->Tick(1.0f / 60.0f); }

    // Reads the window: pixel (x, y) counted from the top-left corner.
    Pixel At(int x, int y) {
        // The window is read once and the copy is kept for later calls. A test that draws another
        // frame and wants to see it must call pixels.clear() first, or it gets the colours of the
        // earlier frame.
        if (pixels.empty()) {
            pixels = window->Renderer().ReadLastFrame();
        }
        // Rows follow each other from the top with four bytes to a pixel, and 320 is the window
        // width set in SetUp. Pixel (10, 1) therefore starts at byte (320 + 10) * 4 = 1320.
        std::size_t i = (std::size_t(y) * 320 + std::size_t(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Members are made in this order and destroyed in reverse: the drivers are set before SDL
    // starts and unset after the window has gone, and the registry outlives the engine that was
    // built with it.
    SdlDrivers drivers{"offscreen", "dummy"};
    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Presentation> presentation;
    std::unique_ptr<SdlBackend> window;
    std::vector<unsigned char> pixels;
};

TEST_F(SdlWindow, PixelArtIsScaledWithoutBlendingTheRightWayUp) {
    // The 2 x 2 checker (red, green over blue, white) at one pixel per unit is 40 x 40 pixels
    // on the screen, centred at (160, 100).
    MakeSprite({0, 0, 0}, 0);
    Frame();
    EXPECT_EQ(window->Renderer().TargetWidth(), 320);
    const Pixel red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    std::set<Pixel> seen;
    // The sprite covers x 140 to 179 and y 80 to 119. The outermost pixels are left out, so
    // rounding at its edge cannot bring in the background, while the seams between the four
    // squares are included.
    for (int y = 81; y < 119; ++y) {
        for (int x = 141; x < 179; ++x) {
            seen.insert(At(x, y));
        }
    }
    EXPECT_EQ(seen, (std::set<Pixel>{red, green, blue, white})) << "no blended colours";
    EXPECT_EQ(At(150, 90), red) << "top left";
    EXPECT_EQ(At(170, 90), green) << "top right";
    EXPECT_EQ(At(150, 110), blue) << "bottom left";
    EXPECT_EQ(At(170, 110), white) << "bottom right";
    EXPECT_EQ(At(10, 10), (Pixel{0, 0, 0})) << "the camera's background";
}

TEST_F(SdlWindow, SortingOrderDecidesWhatIsOnTopAndOpacityShowsWhatIsUnder) {
    SpriteRenderer* top = MakeSprite({0, 0, 0}, 5);
    SpriteRenderer* under = MakeSprite({0, 0, 0}, 0);  // made later, still drawn first
    under->color = Color(0, 0, 1, 1);                  // a blue tint: red turns black
    Frame();
    EXPECT_EQ(At(150, 90).r, 255) << "the sprite of the higher order covers the other";

    // The upper sprite now covers half. Over the black left by the tint, red becomes 0.5 * 255,
    // about 128.
    top->color = Color(1, 1, 1, 0.5f);
    Frame();
    // Drops the copy taken before the change, so that the next At reads the new frame.
    pixels.clear();
    Pixel halfRed = At(150, 90);  // half red over black
    EXPECT_NEAR(halfRed.r, 128, 2);
    // The lower white square is tinted to pure blue. Red is half of 255, while blue gets a half
    // from each sprite and stays at 255.
    Pixel halfWhite = At(170, 110);  // half white over blue
    EXPECT_NEAR(halfWhite.r, 128, 2);
    EXPECT_NEAR(halfWhite.b, 255, 2);
}

TEST_F(SdlWindow, ACameraFillsOnlyItsViewportAndTheBarsStayBlack) {
    auto* camera = engine->GetScene().Find("Camera")->GetComponent<Camera>();
    camera->backgroundColor = Color(0, 0, 1, 1);
    Frame();
    EXPECT_EQ(At(160, 100), (Pixel{0, 0, 255})) << "a camera over the whole window";
    // The rectangle is in fractions of the window: it starts at x 80 and is 160 pixels wide. The
    // samples at x 10 and 310 lie in the bars and the one at 160 inside the view.
    camera->rect = Rect(0.25f, 0, 0.5f, 1);  // bars at the sides, as on a wide screen
    Frame();
    pixels.clear();
    EXPECT_EQ(At(10, 100), (Pixel{0, 0, 0}));
    EXPECT_EQ(At(310, 100), (Pixel{0, 0, 0}));
    EXPECT_EQ(At(160, 100), (Pixel{0, 0, 255}));
}

TEST_F(SdlWindow, AFrameThatLooksLikeTheLastOneIsNotPresented) {
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, 0);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    // A reference, so the expectations further down see the counters as they are after later
    // frames.
    const RenderStats& stats = window->Renderer().Stats();
    // All five frames are counted, but only the first one differs from what the window already
    // shows.
    EXPECT_EQ(stats.frames, 5);
    EXPECT_EQ(stats.presented, 1);
    EXPECT_EQ(stats.lastSprites, 1);

    sprite->GetTransform().SetPosition({1, 0, 0});
    Frame();
    EXPECT_EQ(stats.presented, 2) << "the sprite moved";
    // The sprite stays where it was moved to, so this frame matches the last one and is not
    // presented.
    Frame();
    EXPECT_EQ(stats.presented, 2);
    // Forgets that the window is up to date, so the next frame is presented although nothing in
    // the scene changed.
    window->Renderer().Invalidate();  // as when the window is uncovered
    Frame();
    EXPECT_EQ(stats.presented, 3);
}

TEST_F(SdlWindow, ScreenshotSavesTheFrameAsAPng) {
    test::TempFolder folder;
    MakeSprite({0, 0, 0}, 0);
    Frame();  // presented
    Frame();  // unchanged, not presented
    std::filesystem::path file = folder.Path() / "shot.png";
    // The request is only noted here; the file is written during the next frame. That frame has
    // nothing new to present, so a picture tied to presenting would never be taken.
    window->Renderer().RequestScreenshot(file);
    Frame();  // unchanged too, but the picture is taken
    auto size = ReadPngSize(file);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, Vector2(320, 200));
}

TEST_F(SdlWindow, TextsAreSetInDejaVuSansLatinAndCyrillic) {
    // The measurements below rely on this font, so a machine without it skips the test instead of
    // failing it.
    if (!std::filesystem::exists(SdlRenderer::kDefaultFontFile)) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    SdlRenderer& r = window->Renderer();
    // The last argument is the width to wrap at; with 0 a line is broken only at a newline.
    Vector2 latin = r.MeasureText("Level", "", 20, 0);
    Vector2 cyrillic = r.MeasureText("Уровень", "", 20, 0);
    EXPECT_GT(latin.x, 20);
    EXPECT_GT(cyrillic.x, latin.x) << "seven letters, each drawn, wider than five";
    EXPECT_NEAR(latin.y, 20, 2) << "the size is the line height";
    // With a limit of 100 pixels the words go onto further lines: no line may be wider than the
    // limit, and the height grows by whole lines.
    Vector2 wrapped = r.MeasureText("Уровень пройден, монеты собраны", "", 20, 100);
    EXPECT_LE(wrapped.x, 100);
    EXPECT_GE(wrapped.y, 2 * latin.y) << "broken into lines";
    EXPECT_NEAR(r.MeasureText("one\ntwo", "", 20, 0).y, 2 * latin.y, 2);

    GameObject* canvas = Make("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    // One canvas unit is one window pixel in this mode, so the label's 200 x 40 box can be
    // compared with pixel positions directly.
    c->scaleMode = CanvasScaleMode::ConstantPixelSize;
    GameObject* label = Make("Label", canvas);
    auto* rect = label->AddComponent<RectTransform>();
    rect->sizeDelta = {200, 40};
    auto* text = label->AddComponent<Text>();
    text->text = "Привет";
    text->fontSize = 30;
    text->alignment = TextAlign::MiddleCenter;
    text->color = Color(1, 1, 0, 1);
    Frame();
    // The loops cover the label's box in the middle of the window, x 60 to 259 and y 80 to 119.
    // Only nearly pure yellow counts, so the darker smoothed edges of the letters do not add to
    // it.
    int lit = 0;
    for (int y = 80; y < 120; ++y) {
        for (int x = 60; x < 260; ++x) {
            Pixel p = At(x, y);
            lit += (p.r > 200 && p.g > 200 && p.b < 60) ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 100) << "yellow letters in the middle of the window";
    EXPECT_EQ(At(5, 5).r, 0) << "nothing outside the text's box";
}

// What the window's devices give, as the engine's input events.
std::vector<InputEvent> Events(SdlBackend& window) {
    // Pumping moves SDL's queued events into the input source and Poll hands them over. Each call
    // gives only what came in since the last one, which is why tests can call it again for a
    // second batch.
    window.PumpEvents();
    std::vector<InputEvent> out;
    window.Input().Poll(out);
    return out;
}

// Positions are compared to within half a pixel, because finger positions start as fractions of
// the window.
void ExpectPointer(const InputEvent& e, InputEventType type, int pointer, Vector2 at) {
    EXPECT_EQ(e.type, type);
    EXPECT_EQ(e.pointerId, pointer);
    EXPECT_NEAR(e.position.x, at.x, 0.5f);
    EXPECT_NEAR(e.position.y, at.y, 0.5f) << "y counts up from the bottom";
}

TEST_F(SdlWindow, EachFingerIsAPointerOfItsOwnAndAFreedNumberIsTakenAgain) {
    using T = InputEventType;
    namespace inject = SdlEventInjection;
    // Fingers come with SDL's own numbers and with positions from 0 to 1, y counting down. On 320
    // x 200 the point (0.25, 0.25) becomes x 80 and y 200 - 50 = 150.
    inject::FingerDown(71, 0.25f, 0.25f);
    inject::FingerDown(72, 0.75f, 0.5f);
    inject::FingerMove(72, 0.5f, 0.5f);
    std::vector<InputEvent> e = Events(*window);
    ASSERT_EQ(e.size(), 3u);
    ExpectPointer(e[0], T::PointerDown, 1, {80, 150});
    ExpectPointer(e[1], T::PointerDown, 2, {240, 100});
    ExpectPointer(e[2], T::PointerMove, 2, {160, 100});

    // Finger 71 held pointer 1 and gives it up here, so finger 73 gets 1 although 72 still holds
    // 2. Its point (0.1, 0.9) becomes (32, 20).
    inject::FingerUp(71, 0.25f, 0.25f);
    inject::FingerDown(73, 0.1f, 0.9f);  // a third finger takes the first one's number
    inject::FingerUp(72, 0.5f, 0.5f);
    e = Events(*window);
    ASSERT_EQ(e.size(), 3u);
    ExpectPointer(e[0], T::PointerUp, 1, {80, 150});
    ExpectPointer(e[1], T::PointerDown, 1, {32, 20});
    ExpectPointer(e[2], T::PointerUp, 2, {160, 100});
}

TEST_F(SdlWindow, TheMouseIsPointerZeroHeldByTheButtonThatPressedIt) {
    using T = InputEventType;
    namespace inject = SdlEventInjection;
    inject::MouseButton(3, true, 10, 20);  // right button
    inject::MouseButton(1, true, 10, 20);  // left meanwhile: no second press
    // The right button holds the pointer, so letting go of the left one is no release. The pointer
    // goes up only with the right button, at that event's position.
    inject::MouseButton(1, false, 12, 20);
    inject::MouseButton(3, false, 14, 20);
    std::vector<InputEvent> e = Events(*window);
    // Four button events shrink to one press and one release, so a press is never left open or
    // closed twice. Window y 20 counted from the top is 180 from the bottom.
    ASSERT_EQ(e.size(), 2u);
    ExpectPointer(e[0], T::PointerDown, 0, {10, 180});
    EXPECT_EQ(e[0].button, PointerButton::Secondary);
    ExpectPointer(e[1], T::PointerUp, 0, {14, 180});
}

TEST_F(SdlWindow, TheDPadIsTheArrowKeysAndBIsTheBackKeyAndLosingFocusLetsGo) {
    namespace inject = SdlEventInjection;
    inject::ControllerButton(0, true);  // up
    inject::ControllerButton(0, false);
    inject::ControllerButton(3, true);  // right, held
    inject::ControllerButton(4, true);  // B
    // No release comes from the controller for the two buttons still down. Losing focus has to
    // supply both, or the keys would stay held in the engine. Up was already let go and gets no
    // second release.
    inject::FocusLost();
    std::vector<InputEvent> e = Events(*window);
    std::vector<std::pair<InputEventType, KeyCode>> keys;
    for (const InputEvent& i : e) {
        keys.emplace_back(i.type, i.key);
    }
    using T = InputEventType;
    EXPECT_EQ(keys, (std::vector<std::pair<InputEventType, KeyCode>>{
                        {T::KeyDown, KeyCode::Up},
                        {T::KeyUp, KeyCode::Up},
                        {T::KeyDown, KeyCode::Right},
                        {T::KeyDown, KeyCode::Escape},
                        {T::KeyUp, KeyCode::Escape},
                        {T::KeyUp, KeyCode::Right},
                    }));
}

TEST(SdlAudio, EffectsPlayOnChannelsOfTheirOwnAndOnePieceOfMusicSoundsAtATime) {
    // Set before the device is opened, and named so that it lives until the end of the test.
    SdlDrivers drivers("offscreen", "dummy");
    std::string error;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error);
    if (!device) {
        GTEST_SKIP() << "no dummy sound output: " << error;
    }
    ClipId beep = device->LoadClip("Sound/test-beep", kFixtures / "Sound/test-beep.wav");
    ASSERT_NE(beep, kNoClip);
    EXPECT_FLOAT_EQ(device->ClipLength(beep), 0.25f);
    // The clip is found by its name, so the empty file path of the second call is not needed.
    EXPECT_EQ(device->LoadClip("Sound/test-beep", {}), beep) << "loaded once per path";
    // A missing file gives kNoClip instead of an exception or a usable id.
    EXPECT_EQ(device->LoadClip("Sound/none", kFixtures / "Sound/none.wav"), kNoClip);

    ChannelId a = device->OpenChannel(ChannelKind::Effect);
    ChannelId b = device->OpenChannel(ChannelKind::Effect);
    device->Play(a, beep, true);
    device->Play(b, beep, true);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b)) << "a second effect does not cut off the first";
    // Stopping one effect channel must leave the other alone, even though both play the same clip.
    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));

    // Channels of the music kind share one output, unlike effects. Starting the level's piece
    // therefore takes it away from the menu's channel without a call to Stop.
    ChannelId menu = device->OpenChannel(ChannelKind::Music);
    ChannelId level = device->OpenChannel(ChannelKind::Music);
    device->Play(menu, beep, true);
    EXPECT_TRUE(device->IsPlaying(menu));
    device->Play(level, beep, true);
    EXPECT_TRUE(device->IsPlaying(level));
    EXPECT_FALSE(device->IsPlaying(menu)) << "the new music silences the old";
    // The menu's channel no longer owns the music, so stopping it must not reach the piece that
    // plays for the level.
    device->Stop(menu);
    EXPECT_TRUE(device->IsPlaying(level)) << "stopping a silent channel leaves the music";

    device->SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(device->MasterVolume(), 0.25f);
    // The channel is still playing here: closing it also ends its sound, and its id then counts as
    // not playing.
    device->CloseChannel(b);
    EXPECT_FALSE(device->IsPlaying(b));
    ChannelId again = device->OpenChannel(ChannelKind::Effect);
    device->Play(again, beep, false);
    EXPECT_TRUE(device->IsPlaying(again)) << "a closed channel's place is used again";
}

TEST(SdlAudio, WithoutASoundOutputTheGameRunsSilentAndSaysSo) {
    SdlDrivers drivers("offscreen", "no-such-driver");
    // Made before the window is opened, because the warning is logged while the backend looks for
    // a sound device.
    LogCapture log;
    std::string error;
    WindowOptions options;
    options.width = 160;
    options.height = 100;
    std::unique_ptr<SdlBackend> window = SdlBackend::Open(options, error);
    if (!window) {
        GTEST_SKIP() << "no off-screen SDL window: " << error;
    }
    // A missing sound device does not make Open fail. The window comes up, and a silent device
    // takes the place of the real one behind the same interface.
    EXPECT_FALSE(window->HasSound());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No audio device")) << "the user is told";
    // Callers reach the device through Backend, so the silent one must be the device found there
    // and must accept clips and channels like any other.
    IAudioDevice& audio = Backend::Audio();
    EXPECT_EQ(&audio, &window->Audio());
    ClipId beep = audio.LoadClip("Sound/test-beep", kFixtures / "Sound/test-beep.wav");
    ChannelId channel = audio.OpenChannel(ChannelKind::Effect);
    audio.Play(channel, beep, false);
    EXPECT_TRUE(audio.IsPlaying(channel)) << "the silent device still keeps time for the game";
}

TEST(SdlPlatform, OnlyWebAndMailLinksAreOpenedAndAsOneEncodedWord) {
    // A link that may be opened is paired with the text handed to the system, and a refused one
    // with nullopt.
    struct Case {
        const char* url;
        std::optional<std::string> handedOver;
    };
    // The scheme is matched without regard to case and passed on as written. Spaces, quotes, line
    // breaks and bytes beyond ASCII become %XX, so the link remains one word. An escape such as
    // %25 is kept, while the lone % at the end of "q=5%" turns into %25. A leading space hides the
    // scheme, so that link is refused.
    const Case cases[] = {
        {"https://example.org/tarnhollow", "https://example.org/tarnhollow"},
        {"HTTP://example.org", "HTTP://example.org"},
        {"mailto:feedback@example.org?subject=Review&body=I don't like it. Feedback",
         "mailto:feedback@example.org?subject=Review&body=I%20don%27t%20like%20it.%20Feedback"},
        {"https://example.org/a b", "https://example.org/a%20b"},
        {"https://example.org/\n--help", "https://example.org/%0A--help"},
        {"https://example.org/\"<x>\"", "https://example.org/%22%3Cx%3E%22"},
        {"https://example.org/caf\xc3\xa9", "https://example.org/caf%C3%A9"},
        {"https://example.org/100%25?q=5%", "https://example.org/100%25?q=5%25"},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {" https://example.org", std::nullopt},
        {"", std::nullopt},
        {"/usr/bin/xterm", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlPlatformServices::OpenableLink(c.url), c.handedOver) << c.url;
    }
    // Only a refused link goes through OpenLink here, since an accepted one would start a program
    // on the machine running the tests.
    SdlPlatformServices platform;
    LogCapture log;
    EXPECT_FALSE(platform.OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "only web and mail links"));
}

TEST(SdlInput, TheWheelAndTheLevelEditorsKeys) {
    // Several SDL keys may give one engine key: both Control keys, and plus and minus from the
    // main block or the number pad. The plus key is listed as SDLK_EQUALS, the key without Shift.
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_r, KeyCode::R},
        {SDLK_t, KeyCode::T},
        {SDLK_f, KeyCode::F},
        {SDLK_EQUALS, KeyCode::Plus},
        {SDLK_KP_PLUS, KeyCode::Plus},
        {SDLK_MINUS, KeyCode::Minus},
        {SDLK_KP_MINUS, KeyCode::Minus},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_z, KeyCode::Z},
        {SDLK_y, KeyCode::Y},
        {SDLK_LCTRL, KeyCode::Control},
        {SDLK_RCTRL, KeyCode::Control},
    };
    for (auto [sdl, key] : keys) {
        // KeyFromSdl takes the physical key as well as the symbol, so the scancode is looked up
        // from the symbol first.
        EXPECT_EQ(KeyFromSdl(SDL_GetScancodeFromKey(sdl), sdl), key) << SDL_GetKeyName(sdl);
    }

    SdlInputSource input;
    SDL_Event e{};
    // The mouse is moved first because the wheel events below set no position; the source has to
    // remember the last one. With a height of 600, y 50 from the top becomes 550 from the bottom.
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    input.Handle(e, 1.0f, 1.0f, 800, 600);
    // SDL_Event is a union, so the motion's values are wiped before the same memory is used as a
    // wheel event.
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    EXPECT_TRUE(input.Handle(e, 1.0f, 1.0f, 800, 600));
    // SDL reports a flipped wheel with the sign reversed, so 1 has to arrive as -1.
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.Handle(e, 1.0f, 1.0f, 800, 600);
    std::vector<InputEvent> events;
    input.Poll(events);
    // The first event is the mouse motion, the other two are the turns of the wheel in the order
    // they were handled.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].type, InputEventType::Wheel);
    EXPECT_EQ(events[1].wheel, 2.0f);
    EXPECT_EQ(events[1].position, Vector2(100, 550)) << "where the mouse is";
    EXPECT_EQ(events[2].wheel, -1.0f) << "a flipped wheel turns the other way";
}

}  // namespace
}  // namespace tarn

#endif  // TARN_HAVE_SDL
