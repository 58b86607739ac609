/*
 * Loads small screens from fixture files and drives them frame by frame with injected clicks and
 * bus events, then checks the components' state, transforms and log lines. A click goes in as
 * pointer input, the button under it sends its event through KelEventSystem, and a consumer
 * registered there receives the payload. That bus is a single shared instance, so the fixture
 * empties it on both sides of a test. The SeamlessBackground tests do without files and bus: they
 * add components by hand to an engine of their own, tick it and compare the mesh arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/animation/MoveUIComponentOnShow.h"
#include "core/animation/RotateObjectAxis.h"
#include "core/animation/ScalePulseAnimation.h"
#include "core/animation/TransferToPoint.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/QuestionId.h"
#include "core/ui/EventButton.h"
#include "core/ui/MySnapRect.h"
#include "core/ui/RegisterUiKitComponents.h"
#include "core/ui/SeamlessBackground.h"
#include "core/ui/UIToPointByEventMover.h"
#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/ObjectTree.h"
#include "engine/support/PresentationFixture.h"
#include "engine/ui/Button.h"

namespace tarn {
namespace {

// Screens of the kit's own fixtures, built from files through the registry.
class UiKit : public test::PresentationFixture {
  protected:
    // The asset root has to point at the fixtures before a test loads a screen by name, and the
    // kit's components must be in the registry before the loader meets their type names. The bus
    // outlives a single test, so consumers left by an earlier one are dropped here.
    UiKit() {
        Resources::SetAssetRootOverride(TARN_SOURCE_DIR "/tests/core/fixtures");
        RegisterUiKitComponents(registry);
        KelEventSystem::Instance().ClearAll();
    }
    // Tests register lambdas that capture their local variables by reference. Those locals are
    // gone once the test body ends, so the consumers must not stay on the bus for a later test to
    // trigger.
    ~UiKit() override { KelEventSystem::Instance().ClearAll(); }

    GameObject* Find(const char* path) { return engine.GetScene().Find(path); }

    // Queues a press and a release at the centre of the object's rectangle, then runs one frame
    // that handles both. The object must exist and have a RectTransform, because neither lookup is
    // checked. The frame also advances animations and movers by one step.
    void Click(const char* path) {
        Vector2 p = Find(path)->GetComponent<RectTransform>()->GetScreenRect().Center();
        backend.input.PushPointerDown(1, p);
        backend.input.PushPointerUp(1, p);
        Frame();
    }
};

TEST_F(UiKit, ButtonsTellTheBusAndShowAndHideAPanelThatHidItselfOnLoad) {
    // Captures from before the load, so that whatever the loader logs is counted.
    LogCapture log;
    ASSERT_TRUE(engine.LoadScreenNow("TestUiKit"));
    // The streamed message is evaluated only when the expectation fails, so Lines()[0] is not
    // reached while the log is empty.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << log.Lines()[0].text;
    GameObject* panel = Find("Canvas/Panel");
    EXPECT_FALSE(panel->IsActiveSelf()) << "hidden as soon as it was made";
    Frame();

    std::vector<Value> sent;
    // Registered after the load and its first frame, so only what the clicks below send is
    // collected.
    KelEventSystem::Instance().AddEventConsumer(
        AnyEvent(EventId::PlaySound),  // to see the payload the button attaches
        Event::FromCallable([&](const Value& v) { sent.push_back(v); }));
    Click("Canvas/Pause");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].Is<Guid>());
    EXPECT_EQ(sent[0].As<Guid>(), QuestionId::Prefs.Get());
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->GetTransform().GetLocalScale().x, 0.0f) << "it scales in when shown";
    // Forty frames of 1/60 s are about 0.67 s, which must be enough for the scale to get from 0 to
    // exactly 1.
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_EQ(panel->GetTransform().GetLocalScale(), Vector3(1, 1, 1));

    Click("Canvas/Panel/Close");
    EXPECT_FALSE(panel->IsActiveSelf());
    // The second opening shows that hiding the panel did not use up the button or the consumer:
    // both the payload and the panel come again.
    Click("Canvas/Pause");
    ASSERT_EQ(sent.size(), 2u) << "the same event and payload on every click";
    EXPECT_EQ(sent[1].As<Guid>(), QuestionId::Prefs.Get());
    EXPECT_TRUE(panel->IsActiveSelf());
}

TEST_F(UiKit, TheMoverFliesFasterAndFasterAndSnapsOntoItsPoint) {
    ASSERT_TRUE(engine.LoadScreenNow("TestUiKit"));
    Frame();
    auto* star = Find("Canvas/Star")->GetComponent<UIToPointByEventMover>();
    RectTransform* rt = star->GetComponent<RectTransform>();
    // One more frame without the event: the star has to stay at its starting point, 100 units
    // below its target.
    Frame();
    EXPECT_EQ(rt->anchoredPosition, Vector2(0, -100)) << "waits for its event";

    // The event only starts the flight; the position changes in the next frame. That first step is
    // 1000 / 3600, about 0.28 units, so y goes from -100 to about -99.72.
    KelEventSystem::Instance().SendEvent(EventId::AllCoinsFound);
    Frame();
    // 1000 units/s² for 1/60 s, then that speed for 1/60 s.
    EXPECT_NEAR(rt->anchoredPosition.y, -100 + 1000.0f / 3600, 1e-3f);
    EXPECT_EQ(rt->anchoredPosition.x, 0.0f);

    KelEventSystem::Instance().SendEvent(EventId::AllCoinsFound);  // changes nothing in flight
    float last = rt->anchoredPosition.y;
    float lastStep = 0;
    int frames = 1;
    // The limit of 600 frames ends the loop if the star never arrives; the assertion after it then
    // fails. With steps growing by 0.28 units a frame, 26 frames cover about 97.5 units and the
    // 27th reaches the point.
    while (star->IsStarted() && frames < 600) {
        Frame();
        ++frames;
        float step = rt->anchoredPosition.y - last;
        // The arriving frame is left out, because its step is cut short by the snap: about 2.5
        // units are left then, while the step before was about 7.2.
        if (star->IsStarted()) {
            EXPECT_GT(step, lastStep) << "speeds up every frame";
            EXPECT_LE(-rt->anchoredPosition.y, 100.0f);
        }
        lastStep = step;
        last = rt->anchoredPosition.y;
    }
    ASSERT_FALSE(star->IsStarted());
    EXPECT_EQ(rt->anchoredPosition, Vector2(0, 0)) << "exactly on the point";
    // Arriving in frame 27 gives 26 gains of 1000 / 60, about 433 units/s. The value is kept to
    // compare after the event is sent again.
    float speed = star->Velocity;
    EXPECT_NEAR(speed, 1000.0f / 60 * (frames - 1), 1.0f) << "no speed gained on the last frame";

    // Sent again it is already there: it stops at once and keeps its speed.
    KelEventSystem::Instance().SendEvent(EventId::AllCoinsFound);
    Frame();
    EXPECT_FALSE(star->IsStarted());
    EXPECT_EQ(star->Velocity, speed);
}

TEST_F(UiKit, EveryComponentTakesItsSettingsFromFilesAndBadIdentifiersAreReported) {
    LogCapture log;
    ASSERT_TRUE(engine.LoadScreenNow("TestUiKitSettings"));
    std::vector<std::string> problems;
    // Lines of every level are gathered, so an unexpected warning breaks the count of three as
    // well as an extra error would.
    for (const LogCapture::Line& line : log.Lines()) {
        problems.push_back(line.text);
    }
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    // A report has to name both the screen and the object, or the author of a screen file could
    // not find the wrong entry.
    for (const std::string& p : problems) {
        EXPECT_NE(p.find("Scenes/TestUiKitSettings"), std::string::npos) << p;
        EXPECT_NE(p.find("Misnamed"), std::string::npos) << p;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no entry \"NoSuchEvent\" in EventId"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown identifier table \"Sound\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "expected an identifier name"));
    Frame();

    auto* pager = Find("Canvas/Pager")->GetComponent<MySnapRect>();
    EXPECT_EQ(pager->GetCurrentPage(), 1);
    // The file refers to another object of the screen, and the field must hold that very object
    // once loading is done.
    EXPECT_EQ(pager->PrevButton, Find("Canvas/Prev"));
    EXPECT_EQ(Find("Canvas/Icons/B")->GetComponent<Image>()->sprite, "Sprites/Kit/selected");
    // Calls the button directly instead of going through pointer input, so only the binding from
    // the button to the pager is tested.
    Find("Canvas/Back")->GetComponent<Button>()->Click();
    EXPECT_EQ(pager->GetCurrentPage(), 0) << "screens can bind the page turns to buttons";

    EXPECT_EQ(Find("Canvas/Effects")->GetComponent<MoveUIComponentOnShow>()->Direction,
              SlideDirection::FromBottomToTop);
    EXPECT_TRUE(Find("Canvas/Effects")->GetComponent<EventButton>()->EventId.IsEmpty());
    GameObject* world = Find("World");
    EXPECT_EQ(world->GetComponent<RotateObjectAxis>()->RotateAxis, RotateAxisEnum::Z);
    EXPECT_EQ(world->GetComponent<ScalePulseAnimation>()->MinValue, 0.8f);
    EXPECT_EQ(world->GetComponent<TransferToPoint>()->GetTransferEventId(),
              EventId::ViewMapOff.Get());
    EXPECT_EQ(world->GetComponent<TransferToPoint>()->GetTransferTime(), 2.0f);

    // The tiled floor (3 x 3 tiles of 2) is built, then made double-sided.
    const Mesh& mesh = world->GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(mesh.vertices.size(), 72u);
    EXPECT_EQ(mesh.TriangleCount(), 36u);
    EXPECT_EQ(mesh.vertices[2], Vector3(2, -1, 2));
}

TEST_F(UiKit, AnEventButtonWhosePayloadTheEventDoesNotTakeIsReportedAsTheScreenLoads) {
    // One button as a screen file would describe it, with the one error expected from building it.
    struct Case {
        const char* event;
        const char* value;
        const char* error;  // "" for none
    };
    const Case cases[] = {
        {"EventId.PauseButtonPressed", "", ""},
        {"EventId.PlaySound", "EventId.StopPlayer", ""},  // any identifier is a Guid
        {"EventId.PlaySound", "", ""},
        {"00000000-0000-4000-8000-000000000001", "EventId.StopPlayer", ""},  // made at run time
        {"EventId.PauseButtonPressed", "EventId.StopPlayer",
         "Button: EventButton.EventValue: EventId.PauseButtonPressed carries no payload "
         "(expected: none)"},
        {"EventId.MovePlayer", "",
         "Button: EventButton.EventId: EventId.MovePlayer carries a "
         "Vector2 (expected: Vector2), which a button cannot send"},
        {"EventId.ObtainKey", "EventId.StopPlayer",
         "Button: EventButton.EventId: EventId.ObtainKey carries a KeyType (expected: KeyType)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " with " + c.value);
        // A new capture for each case keeps the error of one case out of the count of the next.
        LogCapture log;
        ObjectTreeBuilder builder(engine.GetScene(), registry);
        // The smallest screen that holds an EventButton, made in memory. It goes through the same
        // builder as a file, so the fields are read and checked from JSON text.
        const nlohmann::json screen = {
            {"objects",
             {{{"name", "Button"},
               {"components",
                {{{"type", "EventButton"}, {"EventId", c.event}, {"EventValue", c.value}}}}}}}};
        std::vector<GameObject*> roots = builder.BuildScreen(screen, "Screens/Pause");
        ASSERT_EQ(roots.size(), 1u) << "the screen loads";
        const auto* button = roots[0]->GetComponent<EventButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->EventId.IsEmpty()) << "the fields are read all the same";
        std::string said;
        for (const LogCapture::Line& line : log.Lines()) {
            said += line.text + "\n";
        }
        if (*c.error == '\0') {
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << said;
        } else {
            // The ObtainKey case could be faulted for its event and for its value. Only the event
            // is reported, since no value would make that button work.
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << "once, for one of the two fields\n" << said;
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Screens/Pause: ") + c.error))
                << said;
        }
        // The scene is shared by all cases, so each one removes its button before the next is
        // built.
        for (GameObject* root : roots) {
            engine.GetScene().Destroy(root);
        }
    }
}

TEST(SeamlessBackgroundGrid, TilesFromTheStartPointOnePastTheSizeAndUnusedSlotsStayZero) {
    // Tiles begin at 0 and go on up to and including the size. For 2.5 x 1 with tiles of 1 they
    // start at x 0, 1, 2 and z 0, 1: six tiles ending at (3, 0, 2), in arrays with room for eight.
    // A size of zero still gives one tile.
    struct Case {
        Vector3 size;
        std::size_t capacity;  // tiles room is made for
        std::size_t built;
        Vector3 farCorner;
    };
    const Case cases[] = {
        {{2, 1, 1}, 6, 6, {3, 0, 2}},
        {{2.5f, 1, 1}, 8, 6, {3, 0, 2}},
        {{0, 0, 0}, 1, 1, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.ToString());
        ComponentRegistry registry;
        Engine engine(registry);
        GameObject* o = engine.GetScene().CreateObject("Floor");
        auto* filter = o->AddComponent<MeshFilter>();
        auto* floor = o->AddComponent<SeamlessBackground>();
        floor->Size = c.size;
        // The grid is built during the tick, so the size has to be set before it.
        engine.Tick(0.1f);

        const std::vector<Vector3>& v = floor->GetVertices();
        const std::vector<int>& t = floor->GetTriangles();
        // A tile takes four vertices, four texture coordinates and six indices, the last being two
        // triangles that share the edge from corner 0 to corner 2.
        ASSERT_EQ(v.size(), 4 * c.capacity);
        ASSERT_EQ(t.size(), 6 * c.capacity);
        ASSERT_EQ(floor->GetUv().size(), 4 * c.capacity);
        EXPECT_EQ((std::vector<int>(t.begin(), t.begin() + 6)),
                  (std::vector<int>{0, 2, 1, 0, 3, 2}));
        EXPECT_EQ((std::vector<Vector2>(floor->GetUv().begin(), floor->GetUv().begin() + 4)),
                  (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        Vector3 far;
        // Only the built tiles are searched for the largest x and z. The slots after them are
        // checked separately below.
        for (std::size_t i = 0; i < 4 * c.built; ++i) {
            far = {std::max(far.x, v[i].x), 0, std::max(far.z, v[i].z)};
        }
        EXPECT_EQ(far, c.farCorner);
        for (std::size_t i = 4 * c.built; i < v.size(); ++i) {
            EXPECT_EQ(v[i], Vector3()) << "slot " << i;
        }
        // Three equal indices make a triangle without area, so unused slots add nothing visible to
        // the mesh.
        for (std::size_t i = 6 * c.built; i < t.size(); ++i) {
            EXPECT_EQ(t[i], 0) << "index " << i;
        }
        EXPECT_EQ(filter->mesh.vertices, v);
        EXPECT_EQ(filter->mesh.triangles, t);
        EXPECT_EQ(filter->mesh.normals.size(), v.size()) << "normals are recomputed";
        engine.Shutdown();
    }

    // x outer, z inner: the second tile is the one behind the first.
    ComponentRegistry registry;
    Engine engine(registry);
    GameObject* o = engine.GetScene().CreateObject("Floor");
    o->AddComponent<MeshFilter>();
    auto* floor = o->AddComponent<SeamlessBackground>();
    floor->Size = {2, 1, 1};
    floor->StartPoint = {0, 0.5f, 0};
    engine.Tick(0.1f);
    // Vertices 4 to 7 belong to the second tile. It lies one step further in z at the height of
    // the start point, and its indices are those of the first tile plus 4.
    std::vector<Vector3> second(floor->GetVertices().begin() + 4, floor->GetVertices().begin() + 8);
    EXPECT_EQ(second,
              (std::vector<Vector3>{{0, 0.5f, 1}, {1, 0.5f, 1}, {1, 0.5f, 2}, {0, 0.5f, 2}}));
    EXPECT_EQ(
        (std::vector<int>(floor->GetTriangles().begin() + 6, floor->GetTriangles().begin() + 12)),
        (std::vector<int>{4, 6, 5, 4, 7, 6}));
}

TEST(SeamlessBackgroundGrid, ATileSizeOfZeroIsReportedInsteadOfTilingForEver) {
    LogCapture log;
    ComponentRegistry registry;
    Engine engine(registry);
    GameObject* o = engine.GetScene().CreateObject("Floor");
    o->AddComponent<MeshFilter>();
    auto* floor = o->AddComponent<SeamlessBackground>();
    // One side of zero is enough: stepping along x by 0 would never get past the size. The arrays
    // and the filter's mesh must both stay empty.
    floor->TileSize = {0, 1};
    engine.Tick(0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Floor: the tile size must be above zero"));
    EXPECT_TRUE(floor->GetVertices().empty());
    EXPECT_TRUE(o->GetComponent<MeshFilter>()->mesh.vertices.empty());
}

}  // namespace
}  // namespace tarn
