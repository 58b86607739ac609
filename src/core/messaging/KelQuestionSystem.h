#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "core/messaging/GuidMap.h"
#include "core/messaging/IdTable.h"
#include "core/messaging/TypedConsumers.h"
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
    // the order they were registered. The producer is a method of `target` that takes exactly
    // the question's argument, or nothing to ignore it, and returns its answer; the compiler
    // refuses any other:
    //
    //   questions.AddAnswerProducer<&CoinCounter::CoinCountAnswer>(QuestionId::CoinCount, this);
    //   CoinCountDto* CoinCounter::CoinCountAnswer();
    //
    // A second method, taking the whole Value, hears of arguments of another kind, which only
    // an untyped question (AnyQuestion) can pass; the question is then answered with nothing.
    template <auto Method, class Key, class C>
    void AddAnswerProducer(const Key& questionId, C* target) {
        AddAnswerProducer<Method, nullptr>(questionId, target);
    }
    template <auto Method, auto OnOtherArgument, class Key, class C>
    void AddAnswerProducer(const Key& questionId, C* target) {
        CheckProducer<Key, decltype(Method), decltype(OnOtherArgument)>();
        AddProducer(
            questionId,
            QuestionAnswer::BindTo<&detail::AnswerWith<typename Key::Argument, typename Key::Answer,
                                                       Method, OnOtherArgument, C>>(target));
    }
    // The same with a callable (a lambda).
    template <class Key, class F>
    void AddAnswerProducer(const Key& questionId, F&& answerProducer) requires(
        !std::is_same_v<std::decay_t<F>, QuestionAnswer>) {
        using A = typename Key::Argument;
        using R = typename Key::Answer;
        CheckProducer<Key, std::decay_t<F>, std::nullptr_t>();
        AddProducer(
            questionId,
            QuestionAnswer::FromCallable([f = std::forward<F>(answerProducer)](const Value& arg) {
                return detail::AnswerFrom<A, R, detail::kIgnores<std::decay_t<F>>>(
                    arg, f, [](const Value&) {});
            }));
    }
    // A ready producer, on an identifier known only at run time.
    void AddAnswerProducer(const AnyQuestion& questionId, const QuestionAnswer& answerProducer) {
        AddProducer(questionId, answerProducer);
    }

    // Asks a question and returns its answer as the question declares it: a record pointer
    // (`MapInformation*`), which an empty answer gives as nullptr, or a value type such as
    // Vector2, which the answer must hold exactly; anything else is a TypeError (only a
    // producer registered through AnyQuestion can give one). An AnyQuestion gives the raw
    // answer. Without a producer: a log message and a QuestionError.
    template <class Key>
    typename Key::Answer Question(const Key& questionId) requires(
        std::is_void_v<typename Key::Argument> || std::is_same_v<typename Key::Argument, Value>) {
        return AnswerAs<typename Key::Answer>(Ask(questionId, Value()));
    }
    template <class Key>
    typename Key::Answer Question(
        const Key& questionId,
        const typename Key::Argument& arg) requires(!std::is_void_v<typename Key::Argument>) {
        return AnswerAs<typename Key::Answer>(Ask(questionId, Value(arg)));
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

    template <class Key, class F, class Reject>
    static void CheckProducer() {
        using A = typename Key::Argument;
        static_assert(detail::kTakes<A, typename detail::SignatureOf<F>::Parameters>,
                      "an answer producer takes the question's argument type, by value or by "
                      "const reference, or nothing");
        static_assert(
            std::is_convertible_v<typename detail::SignatureOf<F>::Result, typename Key::Answer>,
            "an answer producer returns the question's answer type");
        static_assert(detail::kIsRejection<Reject>,
                      "a producer for arguments of another kind takes const Value&");
    }

    template <class T>
    static T AnswerAs(const Value& answer) {
        if constexpr (std::is_same_v<T, Value>) {
            return answer;
        } else {
            return answer.As<T>();
        }
    }

    void AddProducer(const Guid& questionId, const QuestionAnswer& answerProducer);

    Value Ask(const Guid& questionId, const Value& arg);
    static GuidMap<std::vector<QuestionWait>>& WaitTable();

    GuidMap<QuestionAnswer> _answerProducers;
};

}  // namespace tarn
