/*
 * Runs headless engines frame by frame on queued input and checks what a frame does, in which
 * order, and that two engines in one process leave each other alone. A helper component, an input
 * handler and a drawer write to the shared Journal, whose entries give the order of calls. Input
 * is queued under a frame number, counted from 1, before that frame is run. The last test needs no
 * engine: it checks how long a log file receives lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/services/LogFile.h"
#include "engine/services/Screen.h"
#include "engine/services/Time.h"
#include "engine/support/EngineFixture.h"

namespace tarn::test {
namespace {

// Notes the back key as components see it during the every-frame phase.
class BackKeyWatcher : public Component {
  public:
    // Holds the frames in which Escape went down, not those in which it was merely held.
    std::vector<std::int64_t> downFrames;

  protected:
    void OnFrame() override {
        if (GetInput().GetKeyDown(KeyCode::Escape)) {
            downFrames.push_back(GetTime().FrameCount());
        }
        Journal::Add("Watcher", "OnFrame");
    }
    void OnEndOfFrame() override { Journal::Add("Watcher", "OnEndOfFrame"); }
    void OnDestroy() override { Journal::Add("Watcher", "OnDestroy"); }
};

class RecordingHandler : public IInputHandler {
  public:
    void HandleInput(const std::vector<InputEvent>& events) override {
        for (const InputEvent& e : events) {
            // Anything that is not a pointer press is noted as "key", a key release included.
            Journal::Add("Handler", e.type == InputEventType::PointerDown ? "pointer down" : "key");
        }
    }
};

class RecordingDrawer : public IFrameDrawer {
  public:
    void DrawFrame() override { Journal::Add("Drawer", "draw"); }
};

using EngineLoop = EngineFixture;

TEST_F(EngineLoop, OneFrameRunsInputFramesEndOfFrameWorkThenDrawing) {
    HeadlessRunner runner(registry);
    Engine& engine = runner.GetEngine();
    RecordingHandler handler;
    RecordingDrawer drawer;
    engine.AddInputHandler(&handler);
    engine.SetFrameDrawer(&drawer);
    engine.AddEndOfFrameHook([] { Journal::Add("Hook", "end of frame"); });
    GameObject* o = engine.GetScene().CreateObject("Watched");
    auto* watcher = o->AddComponent<BackKeyWatcher>();
    // Both presses wait for frame 2, so the first RunFrames(1) passes without them. The release
    // set for frame 3 is never delivered, as just two frames run.
    runner.GetInput().Queue(2, InputEvent::PointerDown({10, 20}));
    runner.GetInput().Queue(2, InputEvent::KeyDown(KeyCode::Escape));
    runner.GetInput().Queue(3, InputEvent::KeyUp(KeyCode::Escape));
    runner.RunFrames(1);
    Journal::Clear();
    o->Destroy();  // requested outside any frame: goes at the end of the next one
    runner.RunFrames(1);

    std::vector<std::string> order;
    for (const auto& e : Journal::Entries()) {
        order.push_back(e.object + " " + e.callback);
    }
    // Destroy was called between frames 1 and 2, so the object goes in frame 2, after the hook and
    // before drawing. The list has neither OnFrame nor OnEndOfFrame from Watcher, though both
    // would be noted for a live object.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Handler pointer down", "Handler key", "Hook end of frame",
                                        "Watcher OnDestroy", "Drawer draw"}));
    EXPECT_TRUE(watcher->downFrames.empty());  // destroy-pending objects get no frames
}

TEST_F(EngineLoop, BackKeyWentDownOnlyInItsFrame) {
    HeadlessRunner runner(registry);
    auto* watcher = runner.GetEngine().GetScene().CreateObject("W")->AddComponent<BackKeyWatcher>();
    runner.GetInput().Queue(2, InputEvent::KeyDown(KeyCode::Escape));
    runner.GetInput().Queue(4, InputEvent::KeyUp(KeyCode::Escape));
    runner.GetInput().Queue(5, InputEvent::KeyDown(KeyCode::Escape));
    runner.RunFrames(6);
    // Escape is held through frame 3, released in 4 and pressed again in 5, so frames 3 and 6 add
    // nothing.
    EXPECT_EQ(watcher->downFrames, (std::vector<std::int64_t>{2, 5}));
}

// Two engines in one process: a frame of one leaves the other's clock, keys, pointer, window
// size and volumes as they were, and each engine's components read their own.
TEST_F(EngineLoop, TwoEnginesKeepTheirOwnClockInputScreenAndVolumes) {
    HeadlessOptions slow;
    // One frame of 0.5 here and two of 0.25 below bring both clocks to 0.5, so frame count and
    // delta time are what tell them apart. Both steps are exact in binary and add no rounding
    // error.
    slow.frameTime = 0.5f;
    HeadlessRunner first(registry, slow);
    Engine& a = first.GetEngine();
    auto* watcherA = a.GetScene().CreateObject("A")->AddComponent<BackKeyWatcher>();
    auto* cameraA = a.GetScene().CreateObject("CameraA")->AddComponent<Camera>();
    a.GetScreen().SetSize(800, 600);
    AudioListener::Of(a.GetScene()).SetKindVolume(ChannelKind::Music, 0.25f);
    first.GetInput().Queue(1, InputEvent::KeyDown(KeyCode::Escape));
    first.GetInput().Queue(1, InputEvent::PointerDown({10, 20}));
    first.RunFrames(1);

    // Made after the first one has run: making an engine resets nothing of another.
    HeadlessOptions quick;
    quick.frameTime = 0.25f;
    HeadlessRunner second(registry, quick);
    Engine& b = second.GetEngine();
    auto* watcherB = b.GetScene().CreateObject("B")->AddComponent<BackKeyWatcher>();
    auto* cameraB = b.GetScene().CreateObject("CameraB")->AddComponent<Camera>();
    b.GetScreen().SetSize(1920, 1080);
    second.GetInput().Queue(2, InputEvent::PointerDown({300, 400}));
    second.RunFrames(2);

    EXPECT_EQ(a.GetTime().FrameCount(), 1);
    EXPECT_DOUBLE_EQ(a.GetTime().RealTimeSinceStartup(), 0.5);
    EXPECT_FLOAT_EQ(a.GetTime().DeltaTime(), 0.5f);
    // Key state moves on only with a frame of its own engine: b has run two frames since, a none.
    EXPECT_TRUE(a.GetInput().GetKeyDown(KeyCode::Escape)) << "still the first engine's frame";
    EXPECT_TRUE(a.GetInput().GetKey(KeyCode::Escape));
    EXPECT_EQ(a.GetInput().PointerPosition(), Vector2(10, 20));
    EXPECT_EQ(watcherA->downFrames, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(cameraA->PixelRect(), Rect(0, 0, 800, 600));
    EXPECT_FLOAT_EQ(AudioListener::Of(a.GetScene()).GetKindVolume(ChannelKind::Music), 0.25f);

    EXPECT_EQ(b.GetTime().FrameCount(), 2);
    EXPECT_DOUBLE_EQ(b.GetTime().RealTimeSinceStartup(), 0.5);
    EXPECT_FLOAT_EQ(b.GetTime().DeltaTime(), 0.25f);
    EXPECT_FALSE(b.GetInput().GetKey(KeyCode::Escape));
    EXPECT_EQ(b.GetInput().PointerPosition(), Vector2(300, 400));
    EXPECT_TRUE(watcherB->downFrames.empty());
    EXPECT_EQ(cameraB->PixelRect(), Rect(0, 0, 1920, 1080));
    // No volume was set on b, so 1.0 is the starting value, untouched by the 0.25 given to a.
    EXPECT_FLOAT_EQ(AudioListener::Of(b.GetScene()).GetKindVolume(ChannelKind::Music), 1.0f);

    // And back: a frame of the first leaves the second where it was.
    first.RunFrames(1);
    EXPECT_EQ(a.GetTime().FrameCount(), 2);
    // Escape was never released in a, yet the went-down state lasts for one frame only.
    EXPECT_FALSE(a.GetInput().GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(b.GetTime().FrameCount(), 2);
    EXPECT_EQ(b.GetInput().PointerPosition(), Vector2(300, 400));
}

TEST(LogFile, LinesGoToTheFileWhileItIsOpen) {
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                 ("tarn-log-" + std::to_string(::getpid()) + ".log");
    {
        // The block matters: the file receives lines while this object lives, and leaving the
        // block closes it before the error below is logged.
        LogFile log(file);
        ASSERT_TRUE(log.IsOpen());
        Log::Warning("the lid is stuck");
    }
    {
        LogCapture quiet;
        Log::Error("after the file closed");
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The exact comparison covers the level prefix, the newline and the absence of the later
    // error.
    EXPECT_EQ(text.str(), "[warning] the lid is stuck\n");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tarn::test
