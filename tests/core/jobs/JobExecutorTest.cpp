/*
 * Checks how the executor runs jobs tick by tick. One Update first updates the jobs in list order,
 * including those appended meanwhile, and only then deals with the finished ones and their done
 * callbacks. JournalJob writes down the order of these calls, while the wait, start and repeat
 * jobs are checked by counting calls after a known number of ticks. The executor is one shared
 * instance, so the fixture clears it on both sides of each test. Where a result hangs on an exact
 * moment, the steps are values such as 0.25 or 0.375 that a float holds exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/jobs/JobExecutor.h"
#include "core/jobs/RepeatMethodJob.h"
#include "core/jobs/StartMethodJob.h"
#include "core/jobs/WaitJob.h"

namespace tarn {
namespace {

// The tests pass lambdas that capture their locals by reference, so a job made from one must not
// be ticked once those locals are gone.
RunMethod Call(std::function<void()> f) {
    return RunMethod::FromCallable(std::move(f));
}

// A job that writes what happens to it into a shared journal and is done after a given
// number of updates (0: done as soon as it starts).
class JournalJob : public JobBase {
  public:
    JournalJob(std::string name, std::vector<std::string>& journal, int updates)
        : _name(std::move(name)), _journal(journal), _updates(updates) {}

    // Optional hook that runs in the middle of a tick, after the journal entry and before the
    // count falls, so a test can change the executor while it is walking its jobs.
    std::function<void()> onUpdate;

    void Start(const Value&) override {
        // Reloading the count here lets one job object be added and run again after it has
        // finished.
        _left = _updates;
        JobDone = _left == 0;
    }
    void Update(float) override {
        _journal.push_back(_name + ".update");
        if (onUpdate) {
            onUpdate();
        }
        // With _updates = 1 the count goes from 1 to 0 and the first update finishes the job; with
        // 100 it outlasts the few ticks of a test.
        JobDone = --_left <= 0;
    }
    JobDoneEvent Logging() {
        // The callback holds a bare pointer to this job, so it belongs on the job itself and not
        // on one that could outlive it.
        return JobDoneEvent::FromCallable([this] { _journal.push_back(_name + ".done"); });
    }

  private:
    std::string _name;
    // Shared by reference so that the entries of several jobs show their order relative to each
    // other; the vector has to outlive every job that is still ticked.
    std::vector<std::string>& _journal;
    int _updates;
    int _left = 0;
};

class JobExecutorTest : public ::testing::Test {
  protected:
    void SetUp() override { executor.Clear(); }
    // Some tests end with unfinished jobs still listed, whose lambdas refer to locals of the test;
    // a later tick must not reach them.
    void TearDown() override { executor.Clear(); }

    void Tick(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) {
            executor.Update(dt);
        }
    }

    JobExecutor& executor = JobExecutor::Instance();
};

TEST_F(JobExecutorTest, IsOneExecutorForTheWholeProgram) {
    EXPECT_EQ(&JobExecutor::Instance(), &executor);
}

TEST_F(JobExecutorTest, StartMethodRunsOnlyAfterItsTimeHasPassedWaitOnReachingIt) {
    int calls = 0;
    bool waitDone = false;
    auto start = std::make_shared<StartMethodJob>(Call([&] { ++calls; }), 1.0f);
    auto wait = std::make_shared<WaitJob>(1.0f);
    EXPECT_TRUE(wait->IsJobDone());  // never started
    wait->SetJobDoneEvent(JobDoneEvent::FromCallable([&] { waitDone = true; }));
    executor.AddJobToExecute(start);
    executor.AddJobToExecute(wait);

    // Four ticks of 0.25 add up to exactly 1. WaitJob ends on reaching its time, so the fourth
    // tick finishes it; StartMethodJob has to pass its time, so it calls on the fifth, at 1.25.
    Tick(0.25f, 3);
    EXPECT_FALSE(waitDone);
    Tick(0.25f);  // exactly 1 second
    EXPECT_TRUE(waitDone);
    EXPECT_FALSE(executor.Contains(wait.get()));
    EXPECT_EQ(calls, 0);
    Tick(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(start->IsJobDone());
    EXPECT_EQ(executor.JobCount(), 0u);
    // Another full second shows that the method is called once and not once per delay.
    Tick(0.25f, 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(JobExecutorTest, WaitTakesItsTimeFromAFloatArgumentOnly) {
    bool done = false;
    auto wait = std::make_shared<WaitJob>(5.0f);
    wait->SetJobDoneEvent(JobDoneEvent::FromCallable([&] { done = true; }));
    // The argument takes the place of the 5 seconds given to the constructor, so a single tick of
    // 0.5 is enough.
    executor.AddJobToExecute(wait, Value(0.5f));
    Tick(0.5f);
    EXPECT_TRUE(done);

    done = false;
    executor.AddJobToExecute(wait);  // no argument: keeps 0.5
    Tick(0.5f);
    EXPECT_TRUE(done);

    // Value(2) holds an integer, which is not converted to a float. A refused start must not leave
    // the job in the list either.
    EXPECT_THROW(executor.AddJobToExecute(wait, Value(2)), TypeError);
    EXPECT_FALSE(executor.Contains(wait.get()));
}

TEST_F(JobExecutorTest, RepeatMethodCallsAtMostOncePerTickAndStartsCountingAgainFromZero) {
    struct Case {
        float repeat;
        float dt;
        int ticks;
        int calls;
    };
    // 0.375 per tick against 0.5: over after two ticks, then the timer starts again from 0, so
    // every second tick calls (counting down by 0.5 instead would call five times in eight).
    for (const Case& c : {Case{0.001f, 0.016f, 10, 10}, Case{0.5f, 10.0f, 3, 3},
                          Case{0.5f, 0.375f, 8, 4}, Case{0.5f, 0.25f, 2, 0}}) {
        // A repeat job does not finish by itself. Left in the list, the one from the previous case
        // would be ticked again and count into a variable that no longer exists.
        executor.Clear();
        int calls = 0;
        auto repeat = std::make_shared<RepeatMethodJob>(Call([&] { ++calls; }), c.repeat);
        executor.AddJobToExecute(repeat);
        // Time beyond the interval is dropped: 10 seconds against 0.5 give one call per tick, so 3
        // and not 60. Two ticks of 0.25 only reach 0.5 without passing it, so there is no call.
        Tick(c.dt, c.ticks);
        EXPECT_EQ(calls, c.calls) << "repeat " << c.repeat << " dt " << c.dt;
        EXPECT_FALSE(repeat->IsJobDone());
        EXPECT_TRUE(executor.Contains(repeat.get()));
    }
}

TEST_F(JobExecutorTest, AddingARunningJobRestartsItAtTheEnd) {
    std::vector<std::string> journal;
    int calls = 0;
    auto start = std::make_shared<StartMethodJob>(Call([&] { ++calls; }), 1.0f);
    auto other = std::make_shared<JournalJob>("other", journal, 100);
    executor.AddJobToExecute(start);
    executor.AddJobToExecute(other);
    // This brings the delay to exactly 1.0, which is not yet past it, so one more tick would have
    // made the call.
    Tick(0.5f, 2);
    executor.AddJobToExecute(start);
    // Adding a job that is already listed moves its entry and does not make a second one.
    EXPECT_EQ(executor.JobCount(), 2u);
    Tick(0.5f, 2);
    EXPECT_EQ(calls, 0);  // the delay began again from 0
    Tick(0.5f);
    EXPECT_EQ(calls, 1);

    // Order: a restarted journal job now runs after the other one.
    auto first = std::make_shared<JournalJob>("first", journal, 100);
    auto second = std::make_shared<JournalJob>("second", journal, 100);
    executor.Clear();
    executor.AddJobToExecute(first);
    executor.AddJobToExecute(second);
    executor.AddJobToExecute(first);
    // The ticks above left entries of "other" in this journal, which would spoil the comparison.
    journal.clear();
    Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"second.update", "first.update"}));
}

TEST_F(JobExecutorTest, ATickUpdatesEveryJobBeforeAnyDoneCallback) {
    std::vector<std::string> journal;
    auto a = std::make_shared<JournalJob>("a", journal, 1);
    auto b = std::make_shared<JournalJob>("b", journal, 1);
    auto late = std::make_shared<JournalJob>("late", journal, 1);
    auto idle = std::make_shared<JournalJob>("idle", journal, 0);  // done when started
    for (auto* job : {a.get(), b.get(), late.get(), idle.get()}) {
        job->SetJobDoneEvent(job->Logging());
    }
    a->onUpdate = [&] { executor.AddJobToExecute(late); };  // appended: reached this tick
    executor.AddJobToExecute(a);
    // Placed between a and b on purpose. It is done from the start, so it gets no update, yet its
    // callback waits for the tick and comes in list order, between those of a and b.
    executor.AddJobToExecute(idle);
    executor.AddJobToExecute(b);

    Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "b.update", "late.update", "a.done",
                                                 "idle.done", "b.done", "late.done"}));
    EXPECT_EQ(executor.JobCount(), 0u);
}

TEST_F(JobExecutorTest, ADoneCallbackThatAddsItsJobRunsItFromTheNextTick) {
    std::vector<std::string> journal;
    auto job = std::make_shared<JournalJob>("job", journal, 1);
    int rounds = 0;
    // The callback captures `job` by reference. A copied shared_ptr would make the job own itself,
    // and it would never be freed.
    job->SetJobDoneEvent(JobDoneEvent::FromCallable([&] {
        journal.push_back("job.done");
        // The first round raises the count to 1 and adds the job again; the second raises it to 2
        // and lets it end.
        if (++rounds < 2) {
            executor.AddJobToExecute(job);
        }
    }));
    executor.AddJobToExecute(job);

    Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"job.update", "job.done"}));
    // Taking the finished entry out must not take the newly added one with it.
    EXPECT_TRUE(executor.Contains(job.get()));
    Tick(0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"job.update", "job.done", "job.update", "job.done"}));
    EXPECT_EQ(executor.JobCount(), 0u);
}

TEST_F(JobExecutorTest, RemoveAndClearCallNoDoneCallbacks) {
    int callbacks = 0;
    auto count = JobDoneEvent::FromCallable([&] { ++callbacks; });
    auto a = std::make_shared<WaitJob>(0.1f);
    auto b = std::make_shared<WaitJob>(0.1f);
    auto c = std::make_shared<WaitJob>(0.1f);
    for (auto* job : {a.get(), b.get(), c.get()}) {
        job->SetJobDoneEvent(count);
    }
    executor.AddJobToExecute(a);
    executor.AddJobToExecute(b);
    executor.AddJobToExecute(c);
    executor.RemoveJob(a.get());
    EXPECT_FALSE(executor.Contains(a.get()));
    EXPECT_EQ(executor.JobCount(), 2u);
    executor.Clear();
    EXPECT_EQ(executor.JobCount(), 0u);
    // Each tick is far longer than the 0.1 second waits, so a job that had stayed in the list
    // would have called back.
    Tick(1.0f, 3);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(JobExecutorTest, AJobMayRemoveItselfWhileItRuns) {
    int calls = 0;
    // Captured by reference and filled in later, because the lambda has to exist before the job it
    // removes. Being a raw pointer, it does not keep the job alive.
    IJob* self = nullptr;
    std::weak_ptr<IJob> watch;
    {
        auto repeat = std::make_shared<RepeatMethodJob>(Call([&] {
                                                            ++calls;
                                                            // This gives up the executor's entry, by then the
                                                            // only owner, while the job's own lambda is running.
                                                            // The executor has to keep the job alive until its
                                                            // update returns.
                                                            executor.RemoveJob(self);
                                                        }),
                                                        0.0f);
        self = repeat.get();
        executor.AddJobToExecute(repeat);
        watch = repeat;
    }  // the executor holds the only reference now
    Tick(0.1f, 2);
    // The interval is 0, so each tick would call; a count of 1 after two ticks shows that the
    // removal took effect.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace tarn
