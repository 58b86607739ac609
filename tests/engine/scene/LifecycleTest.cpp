/*
 * Steps small scenes through a headless runner and checks in which order component callbacks
 * arrive, from loading a screen through frames, hiding, spawning, destroying and quitting. Most
 * tests start a HeadlessRunner, run a fixed number of frames and then read the Journal, a shared
 * log whose entries carry the object, the callback and the frame number. ExpectLifecycleGuarantees
 * holds the ordering rules that several tests share, while the exact lists in single tests pin the
 * unshuffled order. The last two tests drive a Scene by hand instead and collect the calls in
 * lists of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/support/EngineFixture.h"

namespace tarn::test {
namespace {

using Lifecycle = EngineFixture;

// Filters the journal by object name across all frames and keeps the order of the calls. An object
// without entries gives an empty list, so comparing with an exact list also proves that no further
// callback reached the object.
std::vector<std::string> CallbacksOf(const std::string& object) {
    std::vector<std::string> out;
    for (const auto& e : Journal::Entries()) {
        if (e.object == object) {
            out.push_back(e.callback);
        }
    }
    return out;
}

// The guarantees every order must keep, whatever the shuffle does: every creation of a load
// before any enable or first frame of it, and per component create < enable < first frame <
// its first every-frame call; within a frame, every-frame calls before end-of-frame calls.
void ExpectLifecycleGuarantees(const std::vector<std::string>& objects) {
    const auto& entries = Journal::Entries();
    // Both start values are neutral. Without a creation lastCreate stays -1, which is below any
    // index, and the missing creation is then caught per object further down. With creations at 0
    // and 1 and the first enable at 2, the check is 1 < 2.
    int lastCreate = -1;
    int firstLater = static_cast<int>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Other objects are left out so that a template spawned in a later frame can be judged
        // alone. Objects of its screen were enabled long before its creation and would break the
        // first check.
        if (std::find(objects.begin(), objects.end(), entries[i].object) == objects.end()) {
            continue;
        }
        if (entries[i].callback == "OnCreate") {
            lastCreate = static_cast<int>(i);
        } else if (entries[i].callback == "OnEnable" || entries[i].callback == "OnFirstFrame") {
            firstLater = std::min(firstLater, static_cast<int>(i));
        }
    }
    EXPECT_LT(lastCreate, firstLater) << "a creation came after an enable or a first frame";
    for (const std::string& o : objects) {
        int create = Journal::IndexOf(o, "OnCreate");
        int enable = Journal::IndexOf(o, "OnEnable");
        int first = Journal::IndexOf(o, "OnFirstFrame");
        int frame = Journal::IndexOf(o, "OnFrame");
        // The chain of comparisons climbs from here: once create is 0 or more, a negative index
        // for a later callback fails a comparison, as in 0 < -1. A failed ASSERT leaves this
        // helper, while the calling test goes on.
        ASSERT_GE(create, 0) << o;
        EXPECT_LT(create, enable) << o;
        EXPECT_LT(enable, first) << o;
        EXPECT_LT(first, frame) << o;
        // The comparisons above look at a single position per callback. The counts rule out a
        // second creation or a second first frame.
        EXPECT_EQ(Journal::Count(o, "OnCreate"), 1) << o;
        EXPECT_EQ(Journal::Count(o, "OnFirstFrame"), 1) << o;
    }
    // From here on the whole journal is checked, whatever objects were passed in. Later entries
    // overwrite earlier ones, so the map ends up with the index of the last every-frame call for
    // each frame number.
    std::map<std::int64_t, int> lastFrameCall;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].callback == "OnFrame") {
            lastFrameCall[entries[i].frame] = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].callback == "OnEndOfFrame") {
            // For a frame without an every-frame call, operator[] inserts 0, and the check then
            // asks for no more than an index above 0.
            EXPECT_GT(static_cast<int>(i), lastFrameCall[entries[i].frame]);
        }
    }
}

TEST_F(Lifecycle, ScreenLoadCreatesEverythingBeforeAnyFirstFrameInFileOrder) {
    HeadlessRunner runner(registry);
    ASSERT_TRUE(runner.Start("TestTwoObjects"));
    // Creation and enabling happen in the load itself; nothing has had a frame yet.
    EXPECT_EQ(Journal::ObjectsWith("OnCreate"),
              (std::vector<std::string>{"Alpha", "Beta", "BetaChild", "Sleeper"}));
    // Sleeper was created but is missing here: it starts hidden, and creation does not wait for an
    // object to be shown while enabling does.
    EXPECT_EQ(Journal::ObjectsWith("OnEnable"),
              (std::vector<std::string>{"Alpha", "Beta", "BetaChild"}));
    EXPECT_TRUE(Journal::ObjectsWith("OnFirstFrame").empty());

    // At least one frame has to run before the guarantees are checked, because they need an
    // OnFirstFrame and an OnFrame entry for each object.
    runner.RunFrames(2);
    ExpectLifecycleGuarantees({"Alpha", "Beta", "BetaChild"});
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 2),
              (std::vector<std::string>{"Alpha", "Beta", "BetaChild"}));
    // References are in place before creation.
    auto* alpha = runner.GetEngine().GetScene().Find("Alpha")->GetComponent<LifecycleProbe>();
    EXPECT_TRUE(alpha->partnerSeenAtCreate);
    // Alpha comes first in the creation order, yet its reference points at BetaChild, whose
    // creation callback runs later. So the objects must exist and be linked before the first
    // OnCreate is called.
    EXPECT_EQ(alpha->Partner, runner.GetEngine().GetScene().Find("Beta/BetaChild"));
}

TEST_F(Lifecycle, HiddenObjectsGetNoFramesAndShowingStartsThemNextFrame) {
    HeadlessRunner runner(registry);
    ASSERT_TRUE(runner.Start("TestTwoObjects"));
    Scene& scene = runner.GetEngine().GetScene();
    runner.RunFrames(2);
    EXPECT_EQ(CallbacksOf("Sleeper"), (std::vector<std::string>{"OnCreate"}));

    // Hiding a parent hides its subtree at once.
    scene.Find("Beta")->SetActive(false);
    // The calls arrive inside SetActive, before another frame runs, and the parent comes before
    // its child. Sleeper gets no OnDisable because it was never enabled.
    EXPECT_EQ(Journal::ObjectsWith("OnDisable"), (std::vector<std::string>{"Beta", "BetaChild"}));
    // BetaChild was not switched off itself. It counts as inactive through its parent.
    EXPECT_FALSE(scene.Find("Beta/BetaChild")->IsActiveInHierarchy());
    runner.RunFrames(1);
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 3), (std::vector<std::string>{"Alpha"}));

    // Showing Beta enables Beta and BetaChild but leaves Sleeper alone, which is still switched
    // off itself. With its parent active, switching Sleeper on then enables it at once, which
    // gives the order expected below.
    scene.Find("Beta")->SetActive(true);
    scene.Find("Beta/Sleeper")->SetActive(true);
    // Calls made between two frames are filed under the last frame that ran, so these enables
    // count as frame 3.
    EXPECT_EQ(Journal::ObjectsWith("OnEnable", 3),
              (std::vector<std::string>{"Beta", "BetaChild", "Sleeper"}));
    runner.RunFrames(1);
    // Beta and BetaChild had their first frame in frame 1 and get no second one for being shown
    // again. Sleeper had none so far.
    EXPECT_EQ(Journal::ObjectsWith("OnFirstFrame", 4), (std::vector<std::string>{"Sleeper"}));
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 4),
              (std::vector<std::string>{"Alpha", "Beta", "BetaChild", "Sleeper"}));
}

TEST_F(Lifecycle, TemplatesInstantiatedDuringAFrameStartOnTheNextFrame) {
    HeadlessRunner runner(registry);
    ASSERT_TRUE(runner.Start("TestSpawn"));
    // The template is spawned in frame 2, so a third frame is needed to see it start.
    runner.RunFrames(3);
    // The template is created inside the spawning call, all of it before any enable.
    int spawn = Journal::IndexOf("Nest", "spawn in OnFrame");
    int spawned = Journal::IndexOf("Nest", "spawned");
    // The journal holds one entry from before the spawning call and one from after it. A creation
    // index between the two shows that the creation ran inside the call.
    for (const char* o : {"Crate", "Lid"}) {
        int create = Journal::IndexOf(o, "OnCreate");
        EXPECT_GT(create, spawn) << o;
        EXPECT_LT(create, spawned) << o;
    }
    ExpectLifecycleGuarantees({"Crate", "Lid"});
    // Neither the rest of frame 2's walk nor its end of frame reach them; frame 3 does.
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 2), (std::vector<std::string>{"Watcher", "Tail"}));
    EXPECT_EQ(Journal::ObjectsWith("OnEndOfFrame", 2),
              (std::vector<std::string>{"Watcher", "Tail"}));
    EXPECT_EQ(Journal::ObjectsWith("OnFirstFrame", 3), (std::vector<std::string>{"Crate", "Lid"}));
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 3),
              (std::vector<std::string>{"Watcher", "Tail", "Crate", "Lid"}));
    // The instance hangs below the object that spawned it, hence the path. References within a
    // template are linked before its creation callbacks, as they are for a screen.
    auto* crate = runner.GetEngine().GetScene().Find("Nest/Crate")->GetComponent<LifecycleProbe>();
    EXPECT_TRUE(crate->partnerSeenAtCreate);
}

TEST_F(Lifecycle, TemplatesInstantiatedInAFirstFrameStartInTheSameFrame) {
    HeadlessRunner runner(registry);
    GameObject* nest = runner.GetEngine().GetScene().CreateObject("Nest");
    auto* spawner = nest->AddComponent<Spawner>();
    // AddComponent has already created the spawner, so its settings must be in place before the
    // first RunFrames, which is when they take effect.
    spawner->Template = "Prefab/TestCrate";
    spawner->During = "OnFirstFrame";
    spawner->AtFrame = 1;
    runner.RunFrames(1);
    // First frames run before the every-frame walk and include components that appear while they
    // run, so Crate and Lid get both calls in frame 1. A template spawned during the every-frame
    // walk has missed that phase and must wait for the next frame.
    EXPECT_EQ(Journal::ObjectsWith("OnFirstFrame", 1), (std::vector<std::string>{"Crate", "Lid"}));
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 1), (std::vector<std::string>{"Crate", "Lid"}));
    ExpectLifecycleGuarantees({"Crate", "Lid"});
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
    HeadlessRunner runner(registry);
    ASSERT_TRUE(runner.Start("TestDestroy"));
    Scene& scene = runner.GetEngine().GetScene();
    // The pointers are fetched up front because Find no longer returns these objects once they are
    // destroyed.
    GameObject* beta = scene.Find("Beta");
    GameObject* child = scene.Find("Beta/BetaChild");
    runner.RunFrames(2);

    // Alpha's frame comes first in the walk; Beta and its children get nothing after the
    // request, and end at the end of the frame.
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 2), (std::vector<std::string>{"Alpha"}));
    EXPECT_EQ(Journal::ObjectsWith("OnDisable", 2),
              (std::vector<std::string>{"Beta", "BetaChild"}));
    EXPECT_EQ(Journal::ObjectsWith("OnDestroy", 2),
              (std::vector<std::string>{"Beta", "BetaChild"}));
    EXPECT_GT(Journal::IndexOf("Beta", "OnDestroy"), Journal::IndexOf("Alpha", "OnEndOfFrame"));
    EXPECT_EQ(scene.Find("Beta"), nullptr);
    // The test still reads through both pointers here, so the scene must not free an object's
    // memory within the frame that destroys it.
    EXPECT_TRUE(beta->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    // Alpha is the one root left: the children end with Beta and do not move up to become roots.
    EXPECT_EQ(scene.GetRootObjects().size(), 1u);

    runner.RunFrames(1);
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 3), (std::vector<std::string>{"Alpha"}));
}

TEST_F(Lifecycle, ScreenSwitchEndsTheOldScreenKeepsSurvivorsAndRunsTheBuildHook) {
    HeadlessRunner runner(registry);
    Engine& engine = runner.GetEngine();
    ASSERT_TRUE(runner.Start("TestTwoObjects"));
    runner.RunFrames(1);
    // The marked object is a child whose parent ends with the old screen, so it has to leave Beta
    // to survive. It shows up as a root below.
    engine.GetScene().Find("Beta/BetaChild")->MarkSurviveScreenChange();
    int hookAt = -1;
    std::string hookScreen;
    engine.AddScreenBuildHook([&](const std::string& screen) {
        // The journal's length marks the moment of the hook. With 9 entries so far, whatever came
        // before has an index of at most 8 and whatever follows starts at 9, which is why old
        // objects are compared with < and Gamma with >=.
        hookAt = static_cast<int>(Journal::Entries().size());
        hookScreen = screen;
    });

    engine.LoadScreen("TestNext");
    EXPECT_EQ(engine.CurrentScreenName(), "TestTwoObjects");  // not before the end of the frame
    runner.RunFrames(1);

    EXPECT_EQ(engine.CurrentScreenName(), "TestNext");
    EXPECT_EQ(hookScreen, "TestNext");
    for (const char* gone : {"Alpha", "Beta"}) {
        EXPECT_EQ(Journal::Count(gone, "OnDisable"), 1) << gone;
        EXPECT_LT(Journal::IndexOf(gone, "OnDestroy"), hookAt) << gone;
    }
    // Sleeper was never enabled, so it is destroyed without an OnDisable and is checked apart from
    // the loop.
    EXPECT_EQ(Journal::Count("Sleeper", "OnDestroy"), 1);
    EXPECT_GE(Journal::IndexOf("Gamma", "OnCreate"), hookAt);
    // The survivor is not even disabled for a moment during the switch.
    EXPECT_EQ(Journal::Count("BetaChild", "OnDisable"), 0);

    std::vector<std::string> roots;
    for (GameObject* o : engine.GetScene().GetRootObjects()) {
        roots.push_back(o->GetName());
    }
    // Survivors stand before the objects of the new screen, and the every-frame walk keeps that
    // order.
    EXPECT_EQ(roots, (std::vector<std::string>{"BetaChild", "Gamma"}));
    runner.RunFrames(1);
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 3), (std::vector<std::string>{"BetaChild", "Gamma"}));
}

TEST_F(Lifecycle, QuittingEndsTheRunAndEveryObjectProperly) {
    HeadlessRunner runner(registry);
    ASSERT_TRUE(runner.Start("TestQuit"));
    // Surviving a screen change must not keep an object alive past the end of the run, so one
    // survivor is included.
    runner.GetEngine().GetScene().Find("Bystander")->MarkSurviveScreenChange();
    // RunFrames returns the number of frames that really ran: ten are asked for, and the screen
    // quits in the third.
    EXPECT_EQ(runner.RunFrames(10), 3);
    // Quitting just ends the frames. The objects live on until Stop, which disables and then
    // destroys them.
    EXPECT_TRUE(Journal::ObjectsWith("OnDestroy").empty());
    runner.Stop();
    for (const char* o : {"Keeper", "Bystander"}) {
        EXPECT_EQ(Journal::Count(o, "OnDisable"), 1) << o;
        EXPECT_EQ(Journal::Count(o, "OnDestroy"), 1) << o;
        EXPECT_LT(Journal::IndexOf(o, "OnDisable"), Journal::IndexOf(o, "OnDestroy")) << o;
    }
    // A second Stop must change nothing, so the count stays at one.
    runner.Stop();
    EXPECT_EQ(Journal::Count("Keeper", "OnDestroy"), 1);
}

TEST_F(Lifecycle, ShuffleChangesTheOrderButKeepsEveryGuarantee) {
    // Each set collects whole orderings, so a size above 1 means that at least two of the eight
    // seeds gave different orders.
    std::set<std::vector<std::string>> createOrders;
    std::set<std::vector<std::string>> frameOrders;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // The journal outlives each runner. Without clearing it, the second seed would find two
        // OnCreate entries per object and fail the counts.
        Journal::Clear();
        HeadlessOptions options;
        options.shuffle = seed;
        HeadlessRunner runner(registry, options);
        ASSERT_TRUE(runner.Start("TestSpawn"));
        runner.RunFrames(4);
        // The two pairs are checked apart because Crate and Lid are created in frame 2, after
        // Watcher and Tail were enabled. One joint list would fail the rule that creations come
        // before enables.
        ExpectLifecycleGuarantees({"Watcher", "Tail"});
        ExpectLifecycleGuarantees({"Crate", "Lid"});
        // The spawned template still waits for the next frame.
        int crateStart = Journal::IndexOf("Crate", "OnFirstFrame");
        // The value is used as an index next, so a missing entry has to stop the test here.
        ASSERT_GE(crateStart, 0);
        EXPECT_EQ(Journal::Entries()[crateStart].frame, 3);
        createOrders.insert(Journal::ObjectsWith("OnCreate"));
        frameOrders.insert(Journal::ObjectsWith("OnFrame", 4));
    }
    EXPECT_GT(createOrders.size(), 1u);
    EXPECT_GT(frameOrders.size(), 1u);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnCallback) {
    // Declared before the runner and so destroyed after it, which keeps the capture in place while
    // the runner shuts down.
    LogCapture log;
    HeadlessRunner runner(registry);
    ASSERT_TRUE(runner.Start("TestTwoObjects"));
    auto* thrower = runner.GetEngine().GetScene().Find("Beta")->AddComponent<Thrower>();
    runner.RunFrames(2);

    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Exception in Thrower.OnFrame on Beta: the crate is jammed"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);  // once per frame, and the frames go on
    // Throwing does not switch the component off: it is called again in the second frame.
    EXPECT_EQ(thrower->frames, 2);
    // Beta's probe sits on the same object as the thrower and still gets its call, and so does
    // BetaChild, which comes later in the walk.
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 2),
              (std::vector<std::string>{"Alpha", "Beta", "BetaChild"}));

    // Moves the exception to another callback, to show that an error while the run ends does not
    // keep the remaining objects from being destroyed.
    thrower->In = "OnDestroy";
    runner.Stop();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Thrower.OnDestroy on Beta"));
    EXPECT_EQ(Journal::Count("BetaChild", "OnDestroy"), 1);
}

TEST_F(Lifecycle, ComponentsAddedToALiveObjectStartAtOnce) {
    HeadlessRunner runner(registry);
    GameObject* o = runner.GetEngine().GetScene().CreateObject("Late");
    runner.RunFrames(1);
    auto* probe = o->AddComponent<LifecycleProbe>();
    // Both calls happen inside AddComponent, without waiting for a frame.
    EXPECT_EQ(CallbacksOf("Late"), (std::vector<std::string>{"OnCreate", "OnEnable"}));
    // Disabled before its first frame, the probe gets nothing in frame 2. The first frame is held
    // back, not lost, and comes in frame 3 once the probe is enabled again.
    probe->SetEnabled(false);
    runner.RunFrames(1);
    EXPECT_EQ(CallbacksOf("Late"), (std::vector<std::string>{"OnCreate", "OnEnable", "OnDisable"}));
    probe->SetEnabled(true);
    runner.RunFrames(1);
    EXPECT_EQ(Journal::ObjectsWith("OnFirstFrame", 3), (std::vector<std::string>{"Late"}));
    EXPECT_EQ(probe->GetTypeName(), "LifecycleProbe");
}

// Component types with callbacks of their own, kept from a base, or none at all.
std::vector<std::string>& Calls() {
    // Shared by the component types below and kept for the whole process, so a test has to clear
    // it before relying on its content.
    static std::vector<std::string> calls;
    return calls;
}
struct Ticker : Component {
    void OnFrame() override { Calls().push_back(GetGameObject()->GetName() + " frame"); }
};
struct KeepsTicking : Ticker {};
struct Closer : Component {
    void OnEndOfFrame() override { Calls().push_back(GetGameObject()->GetName() + " end"); }
};
struct Quiet : Component {};
// An override inherited from Ticker must count as having the callback, while a type that has just
// the version from Component must not.
static_assert(ComponentCallbacks<KeepsTicking>::kFrame && !ComponentCallbacks<Quiet>::kFrame);
// The callbacks are told apart, so overriding one does not mark the other.
static_assert(ComponentCallbacks<Closer>::kEndOfFrame && !ComponentCallbacks<Closer>::kFrame);

TEST(LifecycleOrder, EveryFrameCallbacksKeepCreationOrderWhateverTheTypeHas) {
    Calls().clear();
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<Ticker>();
    // Quiet takes a place in the creation order without ever being called. It must not disturb the
    // order of its neighbours.
    scene.CreateObject("B")->AddComponent<Quiet>();
    GameObject* c = scene.CreateObject("C");
    c->AddComponent<KeepsTicking>();
    scene.CreateObject("D")->AddComponent<Closer>();
    scene.CreateObject("E")->Attach(std::make_unique<Ticker>());  // made without its marks
    // F is created last but hangs below C, so hiding C silences F as well.
    scene.CreateObject("F", c)->AddComponent<Closer>();
    auto frame = [&scene] {
        // Runs the phases of one frame in order, with destroys last. The list is returned by
        // value, so the clear in the next call does not touch an earlier result.
        Calls().clear();
        scene.RunFirstFrames();
        scene.RunFrames();
        scene.RunEndOfFrame();
        scene.ProcessDestroys();
        return Calls();
    };
    using Seen = std::vector<std::string>;
    EXPECT_EQ(frame(), (Seen{"A frame", "C frame", "E frame", "D end", "F end"}));
    c->SetActive(false);
    EXPECT_EQ(frame(), (Seen{"A frame", "E frame", "D end"}));
    c->SetActive(true);
    a->Destroy();
    // A gets no call although it is removed at the end of this frame: the request alone silences
    // it. C returns to its old place ahead of E and is not added at the back.
    EXPECT_EQ(frame(), (Seen{"C frame", "E frame", "D end", "F end"}));
    // Six components were added and A's is gone, which leaves five. B's Quiet counts although it
    // has no callbacks.
    EXPECT_EQ(scene.ComponentCount(), 5u);
    EXPECT_EQ(frame(), (Seen{"C frame", "E frame", "D end", "F end"}));
}

}  // namespace
}  // namespace tarn::test

namespace tarn::test {
namespace {

// A component that writes down its end-of-frame calls and can rest from them.
class Rester : public Component {
  public:
    // Not owned, and used without a check, so it must be set before the first end-of-frame run.
    std::vector<std::string>* calls = nullptr;
    void Rest(bool resting) { SetEndOfFrameResting(resting); }

  protected:
    void OnEndOfFrame() override { calls->push_back(GetGameObject()->GetName()); }
};

TEST(EndOfFrameRest, ARestingComponentIsLeftOutAndComesBackInCreationOrder) {
    Scene scene;
    std::vector<std::string> calls;
    std::map<std::string, Rester*> r;
    for (const char* name : {"A", "B", "C", "D"}) {
        r[name] = scene.CreateObject(name)->AddComponent<Rester>();
        r[name]->calls = &calls;
    }
    scene.RunFirstFrames();
    // One change and the calls expected right after it. The steps share one scene, so each starts
    // from the state the previous one left and their order matters.
    struct Step {
        std::function<void()> act;
        std::vector<std::string> called;
    };
    const Step steps[] = {
        {[] {}, {"A", "B", "C", "D"}},
        {[&] {
             r["B"]->Rest(true);
             r["C"]->Rest(true);
         },
         {"A", "D"}},
        {[] {}, {"A", "D"}},
        {[&] {
             // Woken in the order C, B but expected as B, C: the place comes from creation, not
             // from the moment of waking.
             r["C"]->Rest(false);
             r["B"]->Rest(false);
         },
         {"A", "B", "C", "D"}},
        {[&] {
             // Resting and waking again between two runs must neither drop A nor call it twice.
             r["A"]->Rest(true);
             r["A"]->Rest(false);
         },
         {"A", "B", "C", "D"}},
        {[&] {
             // D now has two reasons to be silent, resting and being hidden. The next two steps
             // lift one each, and D returns after the second.
             r["D"]->Rest(true);
             r["D"]->GetGameObject()->SetActive(false);
         },
         {"A", "B", "C"}},
        {[&] { r["D"]->Rest(false); }, {"A", "B", "C"}},
        {[&] { r["D"]->GetGameObject()->SetActive(true); }, {"A", "B", "C", "D"}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        // Cleared after the change and before the run, so the list holds the calls of this one
        // pass.
        calls.clear();
        scene.RunEndOfFrame();
        EXPECT_EQ(calls, steps[i].called) << "step " << i;
    }
}

}  // namespace
}  // namespace tarn::test
