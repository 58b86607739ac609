#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/Errors.h"
#include "core/messaging/GuidMap.h"
#include "core/messaging/Value.h"
#include "engine/base/Delegate.h"
#include "engine/base/Guid.h"

namespace tarn {

// Answers one question: takes the argument (or nothing) and returns the answer (or nothing).
using QuestionAnswer = Delegate<Value(const Value&)>;
// Called once a question can be answered.
using QuestionWait = Delegate<void()>;

// What a tool that watches the question bus is told: every question asked.
struct QuestionTrace {
    Guid questionId;
    Value argument;
};

using QuestionTraceHook = Delegate<void(const QuestionTrace&)>;

namespace detail {
inline constinit QuestionTraceHook questionTraceHook;
}  // namespace detail

// The game's request/answer bus. The owner of a value registers the one answer producer of a
// question (`QuestionId`); any component asks and gets the answer at once. A component that
// needs a value whose owner may not exist yet waits, and is called back as soon as a producer
// is registered. A screen change drops the producers; waits stay until they are released, in
// whatever screen that happens.
class KelQuestionSystem {
  public:
    static KelQuestionSystem& Instance() {
        // Never destroyed, like the wait table.
        static KelQuestionSystem* const instance = new KelQuestionSystem();
        return *instance;
    }

    KelQuestionSystem(const KelQuestionSystem&) = delete;
    KelQuestionSystem& operator=(const KelQuestionSystem&) = delete;

    // Registers (or replaces) the producer of a question, then runs the question's waits in
    // the order they were registered.
    void AddAnswerProducer(const Guid& questionId, const QuestionAnswer& answerProducer);

    // Asks a question. T is what the asker expects: a record pointer (`MapInformation*`),
    // which an empty answer gives as nullptr, or a value type such as Vector2, which the
    // answer must hold exactly; anything else is a TypeError. T = Value gives the raw answer.
    // Without a producer: a log message and a QuestionError.
    template <class T>
    T Question(const Guid& questionId, const Value& arg = Value()) {
        Value answer = Ask(questionId, arg);
        if constexpr (std::is_same_v<T, Value>) {
            return answer;
        } else {
            return answer.As<T>();
        }
    }

    // Runs `questionWait` as soon as the question can be answered: now if it already can.
    void WaitQuestion(const Guid& questionId, const QuestionWait& questionWait);

    bool CanAskQuestion(const Guid& questionId) const {
        return _answerProducers.Contains(questionId);
    }

    // Forgets every producer. The waits stay.
    void Clear();

    // Waits not yet released for a question, whatever screen registered them.
    std::size_t WaitCount(const Guid& questionId) const;

    // Lets a tool watch every question; an empty hook stops watching.
    static void SetTrace(const QuestionTraceHook& hook) { detail::questionTraceHook = hook; }

  private:
    KelQuestionSystem() = default;

    Value Ask(const Guid& questionId, const Value& arg);
    static GuidMap<std::vector<QuestionWait>>& WaitTable();

    GuidMap<QuestionAnswer> _answerProducers;
};

}  // namespace tarn
