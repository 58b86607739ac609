/*
 * Tests a table that maps a question id to the producer answering it and to the waits that run
 * once such a producer arrives. The tests share the one instance, so the fixture clears its
 * producers before and after each test and draws a new id for each. One id is wrapped in several
 * typed keys, which lets a test register an answer through one view and ask through another.
 * Callbacks append to a shared list of strings, and comparing that list checks both how often and
 * in what order they ran.
 */
#include "core/messaging/KelQuestionSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace tarn {
namespace {

struct Level {
    int number = 0;
};

// An owner of a value that answers a question about it.
struct LevelOwner {
    Level level;
    // The answer carries the address of the member, not a copy, so a Level* obtained from it is
    // good only while this owner lives.
    Value Answer(const Value&) { return Value(&level); }
    QuestionAnswer Producer() { return QuestionAnswer::Bind<&LevelOwner::Answer>(this); }
};

// Answers how far a point lies from the origin, and notes arguments of another kind.
struct Ruler {
    // Not owned; the vector must outlive the producer bound to this object.
    std::vector<std::string>* notes;
    float Length(const Vector2& v) const { return v.Length(); }
    void OddArgument(const Value& arg) { notes->push_back("odd " + arg.ToString()); }
};

// The callable keeps its own copy of the answer, so a temporary may be passed, and it ignores the
// argument of the question.
QuestionAnswer Answering(Value answer) {
    return QuestionAnswer::FromCallable([answer](const Value&) { return answer; });
}

// The wait table outlives Clear, so every test asks its own fresh questions.
class KelQuestionSystemTest : public ::testing::Test {
  protected:
    void SetUp() override { questions.Clear(); }
    // Producers and the trace hook may refer to locals of a test body that has already returned,
    // so both are dropped before anything else can ask.
    void TearDown() override {
        questions.Clear();
        KelQuestionSystem::SetTrace({});
    }

    KelQuestionSystem& questions = KelQuestionSystem::Instance();
    // Declared before the typed keys because members are initialised in declaration order and each
    // key copies this id.
    AnyQuestion id{Guid::NewV4()};
    // The same question as askers that expect a record, a vector or a number see it.
    QuestionKey<void, Level*> levelAsked{id};
    QuestionKey<void, Vector2> vectorAsked{id};
    QuestionKey<Vector2, Vector2> doubling{id};
    QuestionKey<void, int> numberAsked{id};
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(KelQuestionSystemTest, WaitsRunWhenTheProducerArrivesInOrderOnceEach) {
    LevelOwner owner{Level{7}};
    for (const char* name : {"first", "second"}) {
        // The name is captured by value because the loop variable is gone when the wait finally
        // runs.
        questions.WaitQuestion(
            id, QuestionWait::FromCallable([&, name] {
                // The producer is in place by the time the wait runs.
                int number = questions.Question(levelAsked)->number;
                calls.push_back(std::string(name) + ":" + std::to_string(number));
            }));
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(questions.CanAskQuestion(id));

    questions.AddAnswerProducer(id, owner.Producer());
    EXPECT_EQ(calls, (Calls{"first:7", "second:7"}));
    EXPECT_EQ(questions.WaitCount(id), 0u);

    // A producer is already registered, so this wait runs inside the call instead of being queued.
    questions.WaitQuestion(id, QuestionWait::FromCallable([&] { calls.push_back("at once"); }));
    EXPECT_EQ(calls.back(), "at once");
    questions.AddAnswerProducer(id, owner.Producer());  // released waits do not run again
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(KelQuestionSystemTest, TheLastProducerWinsAndReceivesTheArgument) {
    questions.AddAnswerProducer(id, Answering(Value(Vector2(1, 1))));
    // With the earlier producer still in force the answer would be (1, 1); this one doubles its
    // argument, so (3, 4) gives (6, 8).
    questions.AddAnswerProducer(id, QuestionAnswer::FromCallable([](const Value& arg) {
                                    return Value(arg.As<Vector2>() * 2.0f);
                                }));
    EXPECT_TRUE(questions.CanAskQuestion(id));
    EXPECT_EQ(questions.Question(doubling, Vector2(3, 4)), Vector2(6, 8));
}

TEST_F(KelQuestionSystemTest, ATypedProducerTakesTheDeclaredArgumentAndHearsOfOthers) {
    QuestionKey<Vector2, float> length{id};
    Ruler ruler{&calls};
    // The first method answers Vector2 arguments, here sqrt(9 + 16) = 5; the second is called for
    // an argument of another type.
    questions.AddAnswerProducer<&Ruler::Length, &Ruler::OddArgument>(length, &ruler);
    EXPECT_FLOAT_EQ(questions.Question(length, Vector2(3, 4)), 5.0f);
    // Only an untyped asker can pass another kind; the question is then answered with nothing.
    EXPECT_TRUE(questions.Question(id, Value(7)).IsNone());
    EXPECT_EQ(calls, (Calls{"odd 7"}));

    // Static, so the captureless lambda can name it and its address stays valid while the producer
    // is registered.
    static Level level{4};
    questions.AddAnswerProducer(levelAsked, [] { return &level; });
    EXPECT_EQ(questions.Question(levelAsked), &level);
}

TEST_F(KelQuestionSystemTest, AskingWithoutAProducerLogsAndRaises) {
    // Registering first shows that Clear takes the producer away; otherwise the id would simply
    // have been unknown from the start.
    questions.AddAnswerProducer(id, Answering(Value(1)));
    questions.Clear();
    EXPECT_FALSE(questions.CanAskQuestion(id));

    LogCapture log;
    try {
        questions.Question(levelAsked);
        ADD_FAILURE() << "no error raised";
    } catch (const QuestionError& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown question id: " + id.ToString());
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Message);
    EXPECT_EQ(log.Lines()[0].text, "Not find answer producers for question " + id.ToString());
}

TEST_F(KelQuestionSystemTest, AWaitSurvivesClearAndRunsWhenALaterScreenAnswers) {
    questions.WaitQuestion(id, QuestionWait::FromCallable([&] { calls.push_back("released"); }));
    questions.Clear();  // a screen change
    EXPECT_EQ(questions.WaitCount(id), 1u);
    // The registration itself releases the wait, even though this producer answers with an empty
    // value.
    questions.AddAnswerProducer(id, Answering(Value()));
    EXPECT_EQ(calls, (Calls{"released"}));
}

struct AnswerCase {
    const char* name;
    Value answer;
    bool asLevel;  // ask for a Level*, else for a Vector2
    bool raises;
};

TEST_F(KelQuestionSystemTest, AnswersAreReadAsTheAskerExpects) {
    static Level level;
    const AnswerCase cases[] = {
        {"record", Value(&level), true, false},
        {"empty answer for a record", Value(), true, false},
        {"number for a record", Value(3), true, true},
        {"vector", Value(Vector2(1, 2)), false, false},
        {"empty answer for a vector", Value(), false, true},
        {"vector3 for a vector", Value(Vector3(1, 2, 3)), false, true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass replaces the producer of the pass before under the same id.
        questions.AddAnswerProducer(id, Answering(c.answer));
        if (c.raises) {
            if (c.asLevel) {
                EXPECT_THROW(questions.Question(levelAsked), TypeError);
            } else {
                EXPECT_THROW(questions.Question(vectorAsked), TypeError);
            }
        } else if (c.asLevel) {
            // An empty answer reads as a null pointer for a record, whereas a Vector2 has no such
            // empty form and the same answer raises.
            EXPECT_EQ(questions.Question(levelAsked), c.answer.IsNone() ? nullptr : &level);
        } else {
            EXPECT_EQ(questions.Question(vectorAsked), Vector2(1, 2));
        }
    }
    // The last case is still registered: an untyped asker gets the Vector3 unchanged, though
    // asking for a Vector2 raised.
    EXPECT_EQ(questions.Question(id), Value(Vector3(1, 2, 3)));
}

TEST_F(KelQuestionSystemTest, AFailingWaitStopsTheRestAndKeepsTheWholeList) {
    // Captured by reference, so the same stored wait throws on the first release and succeeds on
    // the second.
    bool failNow = true;
    questions.WaitQuestion(id, QuestionWait::FromCallable([&] { calls.push_back("a"); }));
    questions.WaitQuestion(id, QuestionWait::FromCallable([&] {
                               calls.push_back("b");
                               if (failNow) {
                                   throw std::runtime_error("wait failed");
                               }
                           }));
    questions.WaitQuestion(id, QuestionWait::FromCallable([&] { calls.push_back("c"); }));

    EXPECT_THROW(questions.AddAnswerProducer(id, Answering(Value())), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"a", "b"}));
    // The count includes "a", which had already run.
    EXPECT_EQ(questions.WaitCount(id), 3u);

    failNow = false;
    calls.clear();
    questions.Clear();
    questions.AddAnswerProducer(id, Answering(Value()));
    // "a" runs a second time here, so a wait must tolerate being repeated after a later one in its
    // list has thrown.
    EXPECT_EQ(calls, (Calls{"a", "b", "c"}));
    EXPECT_EQ(questions.WaitCount(id), 0u);
}

TEST_F(KelQuestionSystemTest, WaitsMayRegisterProducersAndWaitsWhileTheyAreReleased) {
    AnyQuestion next{Guid::NewV4()};
    questions.WaitQuestion(
        id, QuestionWait::FromCallable([&] {
            calls.push_back("first");
            // Registering the same producer again must not release this list a second time.
            questions.AddAnswerProducer(id, Answering(Value(2)));
            // The id has a producer by now, so "again" runs at once, ahead of "second", which is
            // still to be released.
            questions.WaitQuestion(id,
                                   QuestionWait::FromCallable([&] { calls.push_back("again"); }));
            // Nothing answers this other id yet, so the wait stays queued until its own producer
            // is added below.
            questions.WaitQuestion(next,
                                   QuestionWait::FromCallable([&] { calls.push_back("next"); }));
        }));
    questions.WaitQuestion(id, QuestionWait::FromCallable([&] { calls.push_back("second"); }));

    questions.AddAnswerProducer(id, Answering(Value(1)));
    EXPECT_EQ(calls, (Calls{"first", "again", "second"}));
    // The producer registered from inside the wait came later than the outer one, so its 2
    // replaces the 1.
    EXPECT_EQ(questions.Question(id), Value(2));
    questions.AddAnswerProducer(next, Answering(Value()));
    EXPECT_EQ(calls.back(), "next");
}

TEST_F(KelQuestionSystemTest, AnAnswerMayReplaceItsOwnProducerWhileItRuns) {
    std::string state(64, 'q');
    questions.AddAnswerProducer(id, QuestionAnswer::FromCallable([this, state](const Value&) {
                                    questions.Clear();
                                    // The captured string is read after Clear has dropped this
                                    // producer, so the callable has to stay alive until it
                                    // returns.
                                    return Value(static_cast<int>(state.size()));
                                }));
    EXPECT_EQ(questions.Question(numberAsked), 64);
    EXPECT_FALSE(questions.CanAskQuestion(id));
}

TEST_F(KelQuestionSystemTest, TheTraceSeesEveryQuestionAsked) {
    std::vector<QuestionTrace> seen;
    KelQuestionSystem::SetTrace(
        QuestionTraceHook::FromCallable([&](const QuestionTrace& t) { seen.push_back(t); }));
    questions.AddAnswerProducer(id, Answering(Value(1)));
    questions.Question(id, Value(Vector2(1, 2)));
    LogCapture log;
    EXPECT_THROW(questions.Question(AnyQuestion(Guid::NewV4())), QuestionError);

    // Two entries, because the question that raised is traced as well as the answered one.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].questionId, id);
    EXPECT_EQ(seen[0].argument, Value(Vector2(1, 2)));
    EXPECT_TRUE(seen[1].argument.IsNone());
}

}  // namespace
}  // namespace tarn
