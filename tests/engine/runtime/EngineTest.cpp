#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/services/LogFile.h"
#include "engine/services/Time.h"
#include "engine/support/EngineFixture.h"

namespace tarn::test {
namespace {

// Notes the back key as components see it during the every-frame phase.
class BackKeyWatcher : public Component {
  public:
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
    EXPECT_EQ(watcher->downFrames, (std::vector<std::int64_t>{2, 5}));
}

TEST(LogFile, LinesGoToTheFileWhileItIsOpen) {
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                 ("tarn-log-" + std::to_string(::getpid()) + ".log");
    {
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
    EXPECT_EQ(text.str(), "[warning] the lid is stuck\n");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tarn::test
