/*
 * Runs the small animation components frame by frame and compares what they change (enabled state,
 * position, rotation, scale, opacity) with values worked out by hand. A test builds an object,
 * attaches a component through Add so that its settings are in place before it starts, steps time
 * with Frames or Frame, and then looks at the object. Frame times such as 0.25 and 0.5 are exact
 * in binary, so sums of them land exactly on a limit and show on which side of it a component
 * switches. The event bus is shared by the whole process, which is why the fixture empties it
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/animation/BlinkImageAnimation.h"
#include "core/animation/BlinkSpriteAnimation.h"
#include "core/animation/ComponentMover.h"
#include "core/animation/MoveUIComponentOnShow.h"
#include "core/animation/RotateObjectAxis.h"
#include "core/animation/ScaleOnShow.h"
#include "core/animation/ScalePulseAnimation.h"
#include "core/animation/TransferToPoint.h"
#include "core/animation/TransparentPulseImage.h"
#include "core/animation/TransparentTextWithTime.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Time.h"
#include "engine/support/PresentationFixture.h"
#include "engine/ui/Text.h"

namespace tarn {
namespace {

// Objects on a canvas, run frame by frame with a fixed frame time.
class Animations : public test::PresentationFixture {
  protected:
    // The bus is emptied here and again in the destructor, because consumers registered by a test
    // may refer to its local variables and must not outlive it.
    Animations() {
        KelEventSystem::Instance().ClearAll();
        canvas = MakeCanvas();
    }
    ~Animations() override { KelEventSystem::Instance().ClearAll(); }

    // Attaches a component whose settings are filled in before it is created, as a screen file
    // would have them.
    template <class T, class Setup>
    T* Add(GameObject* o, Setup setup) {
        // The order matters: setup writes the fields first, and Attach then takes ownership. The
        // returned pointer is borrowed from the object, and the cast is sound because the
        // component attached is the T made here.
        auto c = std::make_unique<T>();
        setup(*c);
        return static_cast<T*>(o->Attach(std::move(c)));
    }

    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
        }
    }

    GameObject* canvas = nullptr;
};

TEST_F(Animations, BlinksStayOnForBlinkTimeThenOffAndTheImageShowsAgainWhenReEnabled) {
    GameObject* o = MakeWidget(canvas, "Blinker", {0, 0}, {10, 10});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto* imageBlink = Add<BlinkImageAnimation>(o, [](auto& b) { b.BlinkTime = 1; });
    Add<BlinkSpriteAnimation>(o, [](auto& b) { b.BlinkTime = 1; });
    Image* image = o->GetComponent<Image>();

    // 0.25 s a frame: more than 1 s has gathered on the fifth frame.
    std::vector<bool> shown;
    // The gathered time restarts from zero at a switch and the excess is not carried over.
    // Switches therefore fall on frames 5, 10 and 15; carrying the spare 0.25 s over would bring
    // the second one forward to frame 9.
    for (int i = 0; i < 15; ++i) {
        Frame(0.25f);
        shown.push_back(image->IsEnabled());
        EXPECT_EQ(sprite->IsEnabled(), image->IsEnabled()) << "frame " << i + 1;
    }
    std::vector<bool> expected = {true,  true, true, true, false, false, false, false,
                                  false, true, true, true, true,  true,  false};
    EXPECT_EQ(shown, expected);

    // Off now; switched off and on again the image shows at once and stays for a whole period.
    ASSERT_FALSE(image->IsEnabled());
    imageBlink->SetEnabled(false);
    imageBlink->SetEnabled(true);
    EXPECT_TRUE(image->IsEnabled());
    // Four frames gather exactly 1 s, which is not yet more than BlinkTime, so the image stays.
    // The fifth makes 1.25 s and turns it off.
    Frames(4, 0.25f);
    EXPECT_TRUE(image->IsEnabled());
    Frame(0.25f);
    EXPECT_FALSE(image->IsEnabled());
}

TEST_F(Animations, TheMoverGainsSpeedBeforeItMoves) {
    GameObject* o = Make("Mover");
    o->GetTransform().SetPosition({1, 1, 1});
    Add<ComponentMover>(o, [](auto& m) {
        m.MoveSpeed = {1, 0, 0};
        m.Accelerate = {0, 2, 0};
    });
    // The speed is raised first: y speed becomes 2 * 0.5 = 1, and the step is then (1, 1) * 0.5,
    // giving (1.5, 1.5). In the second frame y speed is 2 and the step (0.5, 1). Moving first
    // would leave y at 1 after the first frame.
    Frame(0.5f);
    EXPECT_EQ(o->GetTransform().GetPosition(), Vector3(1.5f, 1.5f, 1));
    Frame(0.5f);
    EXPECT_EQ(o->GetTransform().GetPosition(), Vector3(2.0f, 2.5f, 1));
}

TEST_F(Animations, SlideInStartsOffItsPlaceByItsSizeAndArrivesAfterDelayAndMoveTime) {
    struct Case {
        SlideDirection direction;
        Vector2 start;
    };
    // A 200 x 80 element laid out at (10, 20), MoveDelta 100.
    const Case cases[] = {
        {SlideDirection::FromLeftToRight, {-290, 20}},
        {SlideDirection::FromRightToLeft, {310, 20}},
        {SlideDirection::FromTopToBottom, {10, -160}},
        {SlideDirection::FromBottomToTop, {10, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        GameObject* o = MakeWidget(canvas, "Panel", {10, 20}, {200, 80});
        RectTransform* rt = o->GetComponent<RectTransform>();
        Add<MoveUIComponentOnShow>(o, [&](auto& m) {
            m.Direction = c.direction;
            m.StartTimeDelta = 0.5f;
            m.MoveTime = 1.0f;
        });
        // The start lies the element's size plus MoveDelta away from its place, along the slide's
        // axis. From the left that is 10 - 200 - 100 = -290, from the right 10 + 200 + 100 = 310,
        // from the top 20 - 80 - 100 = -160 and from the bottom 20 + 80 + 100 = 200. It must be
        // there at once, before a frame has run, or the panel would flash up in its final place.
        EXPECT_EQ(rt->anchoredPosition, c.start);
        Frames(2, 0.25f);
        EXPECT_EQ(rt->anchoredPosition, c.start) << "still waiting out the delay";
        // The first 0.5 s went on the delay, so these two frames are half of MoveTime and the
        // panel is midway.
        Frames(2, 0.25f);
        Vector2 half = (c.start + Vector2{10, 20}) * 0.5f;
        EXPECT_NEAR(rt->anchoredPosition.x, half.x, 1e-3f);
        EXPECT_NEAR(rt->anchoredPosition.y, half.y, 1e-3f);
        Frames(2, 0.25f);
        EXPECT_EQ(rt->anchoredPosition, Vector2(10, 20));
        Frames(4, 0.25f);
        EXPECT_EQ(rt->anchoredPosition, Vector2(10, 20)) << "and stays";

        // Shown again, it slides in again from the start.
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(rt->anchoredPosition, c.start);
        o->Destroy();
        // A frame of zero length follows the destroy, so no animation time passes between two
        // cases.
        Frame(0.0f);
    }
}

// At 60 degrees a second, 0.75 s gives 45 degrees about the chosen axis. The value 7 names none of
// the three axes and must leave the object unturned.
TEST_F(Animations, SpinsTurnSteadilyAboutTheChosenAxis) {
    struct Case {
        RotateAxisEnum axis;
        Vector3 after;
    };
    const Case cases[] = {
        {RotateAxisEnum::X, {45, 0, 0}},
        {RotateAxisEnum::Y, {0, 45, 0}},
        {RotateAxisEnum::Z, {0, 0, 45}},
        {static_cast<RotateAxisEnum>(7), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        GameObject* o = Make("Spinner");
        Add<RotateObjectAxis>(o, [&](auto& r) {
            r.RotateAxis = c.axis;
            r.Spead = 60;
        });
        Frames(3, 0.25f);
        Vector3 angles = o->GetTransform().GetRotation();
        EXPECT_NEAR(angles.x, c.after.x, 1e-3f);
        EXPECT_NEAR(angles.y, c.after.y, 1e-3f);
        EXPECT_NEAR(angles.z, c.after.z, 1e-3f);
        o->Destroy();
    }
    // The Y variant needs no axis setting: 40 * 0.75 = 30 degrees.
    GameObject* y = Make("SpinnerY");
    Add<RotateObjectAxisY>(y, [](auto& r) { r.Spead = 40; });
    Frames(3, 0.25f);
    EXPECT_NEAR(y->GetTransform().GetRotation().y, 30.0f, 1e-3f);
}

TEST_F(Animations, ScaleOnShowGrowsOverRealTimeEvenWhileGameTimeStandsStill) {
    // Game time is stopped, so any growth seen below must come from unscaled time.
    engine.GetTime().SetTimeScale(0.0f);
    GameObject* o = MakeWidget(canvas, "Panel", {0, 0}, {100, 100});
    Add<ScaleOnShow>(o, [](auto&) {});  // defaults: 0 to 1 in 0.3 s
    EXPECT_EQ(o->GetTransform().GetLocalScale(), Vector3(0, 0, 0));
    std::vector<float> scales;
    for (int i = 0; i < 8; ++i) {
        Frame(0.05f);
        scales.push_back(o->GetTransform().GetLocalScale().x);
    }
    // Each 0.05 s frame adds a sixth of the 0.3 s growth. The sixth frame lands on the end, give
    // or take rounding, and is not checked; after it the scale must hold at 1.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(scales[i], (i + 1) / 6.0f, 1e-4f) << "frame " << i + 1;
    }
    EXPECT_FLOAT_EQ(scales[6], 1.0f);
    EXPECT_FLOAT_EQ(scales[7], 1.0f);
    EXPECT_EQ(o->GetTransform().GetLocalScale(), Vector3(1, 1, 1));

    // Shown again: from nothing again, after the delay.
    o->GetComponent<ScaleOnShow>()->StartScaleTime = 0.1f;
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(o->GetTransform().GetLocalScale(), Vector3(0, 0, 0));
    Frames(2, 0.05f);
    EXPECT_FLOAT_EQ(o->GetTransform().GetLocalScale().x, 0.0f) << "still waiting";
    Frames(3, 0.05f);
    EXPECT_NEAR(o->GetTransform().GetLocalScale().x, 0.5f, 1e-4f);
}

TEST_F(Animations, ScalePulseStartsWhereTheScaleLiesAndSweepsBetweenItsLimits) {
    GameObject* o = Make("Pulse");
    o->GetTransform().SetLocalScale({1, 1, 3});
    Add<ScalePulseAnimation>(o, [](auto&) {});  // 0.5 .. 1.5, one sweep a second
    Frame(0.1f);
    // Scale 1 lies at two thirds of the sweep: 0.667 s in, plus this frame's 0.1 s.
    EXPECT_NEAR(o->GetTransform().GetLocalScale().x, 0.5f + (2.0f / 3 + 0.1f), 1e-4f);
    // The starting values lie outside the range of the pulse, so the first frame replaces both.
    // Four seconds cover several sweeps, and the extremes must be the limits themselves, without
    // overshoot. Only x and y pulse; z keeps its 3.
    float lowest = 10, highest = 0;
    for (int i = 0; i < 40; ++i) {
        Frame(0.1f);
        Vector3 s = o->GetTransform().GetLocalScale();
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.z, 3.0f);
        lowest = std::min(lowest, s.x);
        highest = std::max(highest, s.x);
    }
    EXPECT_FLOAT_EQ(highest, 1.5f);
    EXPECT_FLOAT_EQ(lowest, 0.5f);
}

TEST_F(Animations, OpacityPulsesBackAndForthKeepsTheColourAndEndsOpaqueWhenSwitchedOff) {
    GameObject* o = MakeWidget(canvas, "Glow", {0, 0}, {10, 10});
    Image* image = o->GetComponent<Image>();
    image->color = Color(1, 0.5f, 0.25f, 1);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->color = Color(0.2f, 0.4f, 0.6f, 1);
    auto* imagePulse = Add<TransparentPulseImage>(o, [](auto&) {});
    auto* spritePulse = Add<TransparentPulseSprite>(o, [](auto&) {});

    // An end value appears twice in a row: frame 4 reaches 1, and frame 5 only turns the sweep
    // round, starting again from 1. The same happens at 0 in frames 9 and 10.
    std::vector<float> alphas;
    for (int i = 0; i < 10; ++i) {
        Frame(0.25f);
        alphas.push_back(image->color.a);
        EXPECT_FLOAT_EQ(sprite->color.a, image->color.a);
    }
    // Up in one second; past the end the sweep turns and starts again from its other end.
    std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(alphas[i], expected[i], 1e-5f) << "frame " << i + 1;
    }
    // WithAlpha(1) takes the opacity out of the comparison, leaving the other three channels.
    EXPECT_EQ(image->color.WithAlpha(1), Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(sprite->color.WithAlpha(1), Color(0.2f, 0.4f, 0.6f, 1));

    // Frame 11 leaves the opacity below 1, so the full opacity checked next can only come from
    // switching the components off.
    Frame(0.25f);
    ASSERT_LT(image->color.a, 1.0f);
    imagePulse->SetEnabled(false);
    spritePulse->SetEnabled(false);
    EXPECT_EQ(image->color, Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(sprite->color, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(Animations, ATextFadesInOnceAndHolds) {
    GameObject* o = MakeWidget(canvas, "Caption", {0, 0}, {10, 10});
    auto* text = o->AddComponent<Text>();
    text->color = Color(0, 1, 0, 1);
    Add<TransparentTextWithTime>(o, [](auto& t) { t.TransparentTime = 2; });
    // One second of the two gives half opacity. The next four frames run to 3 s, a second past the
    // end, and the text must neither overshoot nor fade again.
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(text->color.a, 0.5f);
    Frames(4, 0.5f);
    EXPECT_EQ(text->color, Color(0, 1, 0, 1));
}

TEST_F(Animations, ATransferArrivesOnTimeOnThePointAndSendsItsEventOnce) {
    GameObject* o = Make("Courier");
    o->GetTransform().SetPosition({1, 0, 0});
    auto* transfer = o->AddComponent<TransferToPoint>();
    EXPECT_FALSE(transfer->GetTransferEventId().IsEmpty()) << "made fresh for each mover";
    // Two movers have different identifiers even on one object, so a consumer of one is not called
    // for the other.
    EXPECT_NE(transfer->GetTransferEventId(),
              o->AddComponent<TransferToPoint>()->GetTransferEventId());

    std::vector<Vector3> arrivals;
    KelEventSystem::Instance().AddEventConsumer(
        AnyEvent(transfer->GetTransferEventId()), Event::FromCallable([&](const Value& v) {
            EXPECT_EQ(v.GetKind(), Value::Kind::None);
            // The position is noted inside the consumer, which proves that the mover is already on
            // the point when its event goes out.
            arrivals.push_back(o->GetTransform().GetPosition());
        }));
    Frame(0.25f);
    EXPECT_EQ(o->GetTransform().GetPosition(), Vector3(1, 0, 0)) << "nothing before the start";

    transfer->SetTransferPoint({5, 4, 0});
    transfer->SetTransferTime(1.0f);
    transfer->StartTransfer();
    // Half the time covers half the way from (1, 0, 0) to (5, 4, 0), which is (3, 2, 0). The
    // fourth frame reaches exactly 1 s, and that already counts as arrived.
    Frames(2, 0.25f);
    EXPECT_EQ(o->GetTransform().GetPosition(), Vector3(3, 2, 0));
    Frame(0.25f);
    EXPECT_TRUE(arrivals.empty());
    Frame(0.25f);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0], Vector3(5, 4, 0));
    EXPECT_FALSE(transfer->IsTransferStarted());
    // Another second must bring no second event and no drift past the point.
    Frames(4, 0.25f);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(o->GetTransform().GetPosition(), Vector3(5, 4, 0));
}

}  // namespace
}  // namespace tarn
