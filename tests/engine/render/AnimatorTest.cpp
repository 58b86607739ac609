/*
 * Plays animations through the whole engine: a screen is loaded, frames of a fixed length are run,
 * and the state name and the picture on the SpriteRenderer are compared with what the elapsed time
 * calls for. The fixture loads the screen anew for each test and keeps two of its animators, and
 * the tests drive them through integers and triggers set between frames. One test builds its own
 * animators and steps a bare AnimationStateMachine beside each as the measure. The last one feeds
 * faulty definitions and checks the error texts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/PresentationFixture.h"

namespace tarn {
namespace {

using test::PresentationFixture;

class Animation : public PresentationFixture {
  protected:
    // A failed load ends SetUp here, and gtest then skips the test body, so the null pointers are
    // not used. The results of Find are used unchecked, so the screen has to contain objects named
    // Player and Stakes.
    void SetUp() override {
        ASSERT_TRUE(engine.LoadScreenNow("TestAnimation"));
        player = engine.GetScene().Find("Player")->GetComponent<Animator>();
        stakes = engine.GetScene().Find("Stakes")->GetComponent<Animator>();
    }
    // Needs a SpriteRenderer on the same object as the Animator, because the lookup is not checked
    // for null.
    const std::string& Picture(Animator* a) {
        return a->GetComponent<SpriteRenderer>()->GetSprite();
    }
    // Frames of 1/20 s, so that times fall on whole frames.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(0.05f);
        }
    }

    Animator* player = nullptr;
    Animator* stakes = nullptr;
};

TEST_F(Animation, TheIntegerParameterChoosesTheSequenceAndFramesAdvanceAtTheirRate) {
    EXPECT_EQ(player->CurrentStateName(), "Idle");
    EXPECT_EQ(Picture(player), "Sprites/Test/idle-0") << "shown from the start";
    Run(5);  // 0.25 s at 4 pictures per second
    EXPECT_EQ(Picture(player), "Sprites/Test/idle-1");
    // Ten frames make 0.5 s, two pictures' worth at this rate, which brings the sequence back to
    // its first picture.
    Run(5);
    EXPECT_EQ(Picture(player), "Sprites/Test/idle-0") << "idle loops";

    player->SetInteger("AnimationState", 2);
    Run(1);
    EXPECT_EQ(player->CurrentStateName(), "Run");
    // The hash is taken over the name with "Base Layer." in front, while CurrentStateName gives
    // the bare name.
    EXPECT_EQ(player->CurrentStateHash(), Animator::StringToHash("Base Layer.Run"));
    Run(1);
    EXPECT_EQ(Picture(player), "Sprites/Test/run-1");
    // Setting the same value again does not restart the sequence.
    player->SetInteger(Animator::StringToHash("AnimationState"), 2);
    // The picture goes on from run-1 to run-2, which it could not do in one frame had the repeated
    // value started Run over.
    Run(1);
    EXPECT_EQ(Picture(player), "Sprites/Test/run-2");

    player->SetInteger("AnimationState", 4);
    // One second of frames, long enough for the sequence to reach its end and stay there.
    Run(20);
    EXPECT_EQ(player->CurrentStateName(), "Die");
    EXPECT_EQ(Picture(player), "Sprites/Test/die-1") << "a sequence that does not loop holds";
}

TEST_F(Animation, ATriggerFiresOnceAndASequenceCanLeadOnWhenItHasPlayed) {
    EXPECT_EQ(Picture(stakes), "Sprites/Test/stakes-0");
    Run(3);
    EXPECT_EQ(stakes->CurrentStateName(), "Down");

    stakes->SetTrigger("StakesOn");
    Run(1);
    EXPECT_EQ(stakes->CurrentStateName(), "Rising");
    EXPECT_FALSE(stakes->Machine().IsTriggerSet("StakesOn")) << "the transition used it up";
    // Three frames after the trigger Rising is still playing. Two more, 0.25 s in all, take it
    // past its end, and it moves to Up without any further trigger or parameter.
    Run(2);
    EXPECT_EQ(Picture(stakes), "Sprites/Test/stakes-3");
    EXPECT_EQ(stakes->CurrentStateName(), "Rising");
    Run(2);
    EXPECT_EQ(stakes->CurrentStateName(), "Up");

    // In Up no transition uses the trigger: it waits there, harmlessly.
    stakes->SetTrigger("StakesOn");
    Run(3);
    EXPECT_EQ(stakes->CurrentStateName(), "Up");
    EXPECT_TRUE(stakes->Machine().IsTriggerSet("StakesOn"));
}

TEST_F(Animation, AnimatorsOfOneControllerFilePlayOnTheirOwn) {
    Animator* other = engine.GetScene().Find("OtherStakes")->GetComponent<Animator>();
    // Checks first that both machines hold equally many states; the rest then shows that triggers
    // and integers are kept per animator. An integer that was not set on this one reads as 0.
    ASSERT_EQ(other->Machine().States().size(), stakes->Machine().States().size());
    stakes->SetTrigger("StakesOn");
    other->SetInteger("Unrelated", 7);
    Run(3);
    EXPECT_EQ(stakes->CurrentStateName(), "Rising");
    EXPECT_EQ(other->CurrentStateName(), "Down") << "the trigger was set on the other one";
    EXPECT_EQ(stakes->GetInteger("Unrelated"), 0);
    EXPECT_EQ(Picture(other), "Sprites/Test/stakes-0");
}

TEST_F(Animation, MachinesLeftToTimeShowWhatAFrameByFrameAdvanceShows) {
    // Animators that only wait for a call are not advanced every frame; whatever is asked of
    // them, and whenever they are drawn, they show what a machine advanced every frame by the
    // same frame times shows. They start at different frames, one is switched off for a
    // while, one has pictures of different sizes, and triggers and parameters change.
    for (const char* picture : {"Sprites/Test/t0", "Sprites/Test/t1", "Sprites/Test/t2"}) {
        // The three turning pictures share one size and "wide" is twice as wide, so the Odd
        // sequence changes the size of what is drawn while it plays.
        backend.renderer.SetTextureSize(picture, {32, 32});
    }
    backend.renderer.SetTextureSize("Sprites/Test/wide", {64, 32});
    // At 60 frames a second, 7 and 9 pictures a second do not come out even: a picture of Turn
    // lasts about 8.6 frames and one of Hit about 6.7. Rounding the time to whole frames would
    // therefore drift away from the reference.
    const nlohmann::json turning = nlohmann::json::parse(R"({
        "defaultState": "Turn",
        "states": [
            {"name": "Turn", "frames": ["Sprites/Test/t0", "Sprites/Test/t1", "Sprites/Test/t2"],
             "frameRate": 7},
            {"name": "Odd", "frames": ["Sprites/Test/t0", "Sprites/Test/wide"], "frameRate": 5},
            {"name": "Hit", "frames": ["Sprites/Test/t2", "Sprites/Test/t0"], "frameRate": 9,
             "loop": false},
            {"name": "Still", "frames": ["Sprites/Test/t1"]}
        ],
        "transitions": [
            {"to": "Hit", "trigger": "Hit"},
            {"from": "Hit", "to": "Still", "afterEnd": true},
            {"to": "Odd", "parameter": "Mode", "equals": 1},
            {"to": "Turn", "parameter": "Mode", "equals": 2}
        ]
    })");
    // Both machines load the same definition and get the same calls. The animator gets its time
    // from the engine, the reference only from the Update call in the loop below.
    struct Pair {
        Animator* animator;
        AnimationStateMachine reference;
    };
    std::vector<Pair> pairs;
    // A failing ASSERT returns from this lambda only, not from the test, and the pair is then not
    // added. An empty string from Load means success.
    auto add = [&] {
        GameObject* o = Make("Turning " + std::to_string(pairs.size()));
        o->AddComponent<SpriteRenderer>();
        Animator* a = o->AddComponent<Animator>();
        ASSERT_EQ(a->Machine().Load(turning), "");
        AnimationStateMachine reference;
        ASSERT_EQ(reference.Load(turning), "");
        pairs.push_back({a, reference});
    };
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 400; ++frame) {
        // Adds a pair at frames 0, 37, 74 and so on up to 259, eight in all. Pairs 1, 2 and 3 thus
        // exist by frames 37, 74 and 111, before the first change meant for each.
        if (frame % 37 == 0 && pairs.size() < 8) {
            add();
        }
        // Skips a pair that has not been added yet. The switching of pair 3 below runs from frame
        // 0 on and would otherwise index past the end of the vector.
        auto both = [&](std::size_t i, auto&& call) {
            if (i < pairs.size()) {
                call(*pairs[i].animator, pairs[i].reference);
            }
        };
        if (frame == 90 || frame == 300) {
            both(1, [](Animator& a, AnimationStateMachine& m) {
                a.SetTrigger("Hit");
                m.SetTrigger("Hit");
            });
        }
        if (frame == 150) {
            both(2, [](Animator& a, AnimationStateMachine& m) {
                a.SetInteger("Mode", 1);
                m.SetInteger("Mode", 1);
            });
        }
        if (frame == 220) {
            both(2, [](Animator& a, AnimationStateMachine& m) {
                a.SetInteger("Mode", 2);
                m.SetInteger("Mode", 2);
            });
        }
        const bool off = frame >= 120 && frame < 170;  // frozen while switched off
        // Set before the frame runs, so that the animator misses exactly frames 120 to 169. The
        // reference skips its Update for the same 50 frames.
        both(3, [&](Animator& a, AnimationStateMachine&) { a.SetEnabled(!off); });
        Frame(dt);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (!(i == 3 && off)) {
                pairs[i].reference.Update(dt);
            }
            // Every other frame the picture is asked for before the state, so that both the
            // renderer and the machine bring a resting animator up to date.
            Animator& a = *pairs[i].animator;
            const AnimationStateMachine& m = pairs[i].reference;
            SCOPED_TRACE("frame " + std::to_string(frame) + ", animator " + std::to_string(i));
            if (frame % 2 == 0) {
                ASSERT_EQ(Picture(&a), m.CurrentSprite());
            }
            ASSERT_EQ(a.CurrentStateName(), m.CurrentStateName());
            ASSERT_EQ(a.Machine().CurrentFrameIndex(), m.CurrentFrameIndex());
            // On odd frames this is the first request for the picture, made after the state was
            // asked for; on even frames it repeats the earlier one.
            ASSERT_EQ(Picture(&a), m.CurrentSprite());
        }
    }
    // The second Hit came at frame 300 and lasts 2/9 s, about 14 frames, so it has long led on to
    // Still by frame 400.
    EXPECT_EQ(pairs[1].animator->CurrentStateName(), "Still");
    EXPECT_EQ(pairs[2].animator->CurrentStateName(), "Turn");
}

TEST_F(Animation, BadMachinesAreReportedWithTheirPlace) {
    // The broken one in the screen file names a state that does not exist.
    LogCapture log;
    // SetUp has already loaded this screen, but before the log was being captured. Loading it
    // again brings the error into the capture, and the load still succeeds despite the broken
    // controller.
    ASSERT_TRUE(engine.LoadScreenNow("TestAnimation"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Animator on Broken: controller: transitions[0]: "
                             "unknown state \"B\""));
    Animator* broken = engine.GetScene().Find("Broken")->GetComponent<Animator>();
    // An animator whose controller was refused has no current state, and its name is empty.
    EXPECT_EQ(broken->CurrentStateName(), "");

    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({})", "\"states\" must be a non-empty list"},
        {R"({"states": [{"frames": []}]})", "states[0]: a state needs a \"name\""},
        {R"({"states": [{"name": "A", "frameRate": 0}]})", "states[0]: \"frameRate\""},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "appears twice"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})",
         "needs a trigger, a parameter or \"afterEnd\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "parameter": "P"}]})",
         "\"parameter\" needs \"equals\""},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "\"defaultState\""},
    };
    for (const Case& c : cases) {
        AnimationStateMachine m;
        std::string error = m.Load(nlohmann::json::parse(c.json));
        // Looks for a fragment, so the message may say more around it, such as the place of the
        // fault.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
        // A refused definition leaves no states behind, even when the states themselves were fine
        // and the fault lay in a transition or in the default state.
        EXPECT_TRUE(m.States().empty());
    }
}

}  // namespace
}  // namespace tarn
