#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/PresentationFixture.h"

namespace tarn {
namespace {

using test::PresentationFixture;

class Animation : public PresentationFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine.LoadScreenNow("TestAnimation"));
        player = engine.GetScene().Find("Player")->GetComponent<Animator>();
        stakes = engine.GetScene().Find("Stakes")->GetComponent<Animator>();
    }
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
    Run(5);
    EXPECT_EQ(Picture(player), "Sprites/Test/idle-0") << "idle loops";

    player->SetInteger("AnimationState", 2);
    Run(1);
    EXPECT_EQ(player->CurrentStateName(), "Run");
    EXPECT_EQ(player->CurrentStateHash(), Animator::StringToHash("Base Layer.Run"));
    Run(1);
    EXPECT_EQ(Picture(player), "Sprites/Test/run-1");
    // Setting the same value again does not restart the sequence.
    player->SetInteger(Animator::StringToHash("AnimationState"), 2);
    Run(1);
    EXPECT_EQ(Picture(player), "Sprites/Test/run-2");

    player->SetInteger("AnimationState", 4);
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
    ASSERT_EQ(other->Machine().States().size(), stakes->Machine().States().size());
    stakes->SetTrigger("StakesOn");
    other->SetInteger("Unrelated", 7);
    Run(3);
    EXPECT_EQ(stakes->CurrentStateName(), "Rising");
    EXPECT_EQ(other->CurrentStateName(), "Down") << "the trigger was set on the other one";
    EXPECT_EQ(stakes->GetInteger("Unrelated"), 0);
    EXPECT_EQ(Picture(other), "Sprites/Test/stakes-0");
}

TEST_F(Animation, BadMachinesAreReportedWithTheirPlace) {
    // The broken one in the screen file names a state that does not exist.
    LogCapture log;
    ASSERT_TRUE(engine.LoadScreenNow("TestAnimation"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Animator on Broken: controller: transitions[0]: "
                             "unknown state \"B\""));
    Animator* broken = engine.GetScene().Find("Broken")->GetComponent<Animator>();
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
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
        EXPECT_TRUE(m.States().empty());
    }
}

}  // namespace
}  // namespace tarn
