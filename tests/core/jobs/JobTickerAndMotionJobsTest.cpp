/*
 * Checks the two components that pass the engine's frame time on to the event bus and the job
 * executor, and the jobs that move an object and fade a sprite. The updater tests go through
 * Engine::Tick, so a component in the scene does the driving; the motion tests call
 * JobExecutor::Update themselves to choose the time steps. A motion job gets its settings as the
 * address of a record wrapped in a Value. Bus and executor are process-wide, so the fixture clears
 * both around a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/jobs/JobExecutor.h"
#include "core/jobs/JobExecutorUpdater.h"
#include "core/jobs/MoveUIObject.h"
#include "core/jobs/RepeatMethodJob.h"
#include "core/jobs/SpriteOpacity.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelEventUpdater.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace tarn {
namespace {

class SceneTickers : public ::testing::Test {
  protected:
    SceneTickers() : engine(registry) {
        KelEventSystem::Instance().ClearAll();
        JobExecutor::Instance().Clear();
    }
    ~SceneTickers() override {
        KelEventSystem::Instance().ClearAll();
        JobExecutor::Instance().Clear();
    }

    // Declared before the engine because the engine is constructed from it: members are built in
    // this order and destroyed in reverse.
    ComponentRegistry registry;
    Engine engine;
};

TEST_F(SceneTickers, EventUpdaterDeliversDelayedEventsWithTheFrameTime) {
    engine.GetScene().CreateObject("Bus")->AddComponent<KelEventUpdater>();
    int delivered = 0;
    KelEventSystem::Instance().AddEventConsumer(EventId::AllCoinsFound, [&] { ++delivered; });
    // This event carries no payload, so the number here is the delay in seconds.
    KelEventSystem::Instance().SendEvent(EventId::AllCoinsFound, 0.5f);

    engine.Tick(0.2f);  // 0.3 left
    engine.Tick(0.2f);  // 0.1 left
    EXPECT_EQ(delivered, 0);
    engine.Tick(0.2f);  // below zero: due
    EXPECT_EQ(delivered, 1);
}

TEST_F(SceneTickers, JobUpdaterTicksJobsAndClearsThemWhenItsObjectGoes) {
    GameObject* ticker = engine.GetScene().CreateObject("Jobs");
    ticker->AddComponent<JobExecutorUpdater>();
    int runs = 0;
    // The interval is a hundredth of a tick, yet the job runs once per tick and does not catch up
    // on the intervals missed.
    auto job = std::make_shared<RepeatMethodJob>(RunMethod::FromCallable([&] { ++runs; }), 0.001f);
    JobExecutor::Instance().AddJobToExecute(job);

    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(runs, 2);

    ticker->Destroy();
    engine.Tick(0.1f);  // the ticker no longer runs; its end clears the executor
    EXPECT_EQ(JobExecutor::Instance().JobCount(), 0u);
    EXPECT_EQ(runs, 2);
}

TEST_F(SceneTickers, MoveUIObjectReachesTheDestinationAtDepthZero) {
    GameObject* arrow = engine.GetScene().CreateObject("Arrow");
    arrow->GetTransform().SetPosition({0, 0, 5});
    MoveUIData data{arrow, 1.0f, {4, -2}};
    auto job = std::make_shared<MoveUIObject>();
    JobExecutor& executor = JobExecutor::Instance();
    executor.AddJobToExecute(job, Value(&data));

    // A quarter of the second covers a quarter of the way to (4, -2), which is (1, -0.5). Depth
    // does not glide: it drops from 5 to 0 with the first step.
    executor.Update(0.25f);
    EXPECT_EQ(arrow->GetTransform().GetPosition(), Vector3(1, -0.5f, 0));
    executor.Update(0.5f);
    EXPECT_EQ(arrow->GetTransform().GetPosition(), Vector3(3, -1.5f, 0));
    EXPECT_TRUE(executor.Contains(job.get()));
    executor.Update(0.5f);  // past the end: clamped onto the destination, done
    EXPECT_EQ(arrow->GetTransform().GetPosition(), Vector3(4, -2, 0));
    EXPECT_FALSE(executor.Contains(job.get()));
}

TEST_F(SceneTickers, SpriteOpacityFadesOutKeepingTheColour) {
    GameObject* ghost = engine.GetScene().CreateObject("Ghost");
    auto* sprite = ghost->AddComponent<SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    SpriteOpacityData data{ghost, 2.0f};
    auto job = std::make_shared<SpriteOpacity>();
    JobExecutor& executor = JobExecutor::Instance();
    executor.AddJobToExecute(job, Value(&data));

    // Half a second of two takes away a quarter of the opacity, leaving 0.75.
    executor.Update(0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.75f);
    EXPECT_EQ(sprite->color.WithAlpha(1), Color(0.2f, 0.4f, 0.6f, 1.0f));
    // A job ends when its time is reached exactly, unlike a delayed event, which has to go below
    // zero.
    executor.Update(1.5f);  // exactly the opacity time: transparent and done
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    EXPECT_FALSE(executor.Contains(job.get()));
}

// The exact record type is demanded: another job's record, a plain number and an empty value are
// each refused with a TypeError. The executor must not keep a job whose start failed.
TEST_F(SceneTickers, MotionJobsRefuseAStartWithoutTheirRecord) {
    JobExecutor& executor = JobExecutor::Instance();
    auto move = std::make_shared<MoveUIObject>();
    auto fade = std::make_shared<SpriteOpacity>();
    SpriteOpacityData wrong{nullptr, 1.0f};
    EXPECT_THROW(executor.AddJobToExecute(move, Value(&wrong)), TypeError);
    EXPECT_THROW(executor.AddJobToExecute(fade, Value(2.0f)), TypeError);
    EXPECT_THROW(executor.AddJobToExecute(fade, Value()), TypeError);
    EXPECT_EQ(executor.JobCount(), 0u);
}

}  // namespace
}  // namespace tarn
