#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/messaging/Value.h"

namespace tarn::detail {

// The parameter list and result of a function, a method or a (non-generic) lambda.
template <class... A>
struct Params {};

template <class F>
struct SignatureOf : SignatureOf<decltype(&F::operator())> {};
template <class R, class... A>
struct SignatureOf<R (*)(A...)> {
    using Result = R;
    using Parameters = Params<A...>;
};
template <class R, class... A>
struct SignatureOf<R (*)(A...) noexcept> : SignatureOf<R (*)(A...)> {};
template <class R, class C, class... A>
struct SignatureOf<R (C::*)(A...)> : SignatureOf<R (*)(A...)> {};
template <class R, class C, class... A>
struct SignatureOf<R (C::*)(A...) const> : SignatureOf<R (*)(A...)> {};
template <class R, class C, class... A>
struct SignatureOf<R (C::*)(A...) noexcept> : SignatureOf<R (*)(A...)> {};
template <class R, class C, class... A>
struct SignatureOf<R (C::*)(A...) const noexcept> : SignatureOf<R (*)(A...)> {};

// Whether parameters P take what an identifier carrying T hands over: exactly a T, by value or
// by const reference (no conversion, so a consumer of a KeyType can be neither an int nor a
// Value), or nothing, to ignore it (the only choice for void).
template <class T, class P>
inline constexpr bool kTakes = false;
template <class T>
inline constexpr bool kTakes<T, Params<>> = true;
template <class T, class A>
inline constexpr bool kTakes<T, Params<A>> =
    !std::is_void_v<T> && std::is_same_v<std::remove_cvref_t<A>, T> &&
    (!std::is_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>);

template <class T, class F>
inline constexpr bool kTakesPayload = kTakes<T, typename SignatureOf<F>::Parameters>;

// Whether F takes no parameters and so ignores what it is handed.
template <class F>
inline constexpr bool kIgnores = std::is_same_v<typename SignatureOf<F>::Parameters, Params<>>;

// Whether F can hear of payloads of another kind: it takes the whole Value (nullptr: none).
template <class F>
inline constexpr bool kIsRejection =
    std::is_same_v<typename SignatureOf<F>::Parameters, Params<const Value&>>;
template <>
inline constexpr bool kIsRejection<std::nullptr_t> = true;

// Hands `value` to `call` as what an identifier carrying T carries (nothing when `call`
// ignores it). A value of another kind can only come from an untyped send (AnyEvent, a screen
// file); it goes to `reject`, and so does an empty one: a null pointer travels as nothing, so
// a consumer of pointers is never handed a null one.
template <class T, bool Ignores, class Call, class Reject>
void Consume(const Value& value, const Call& call, const Reject& reject) {
    if constexpr (Ignores || std::is_void_v<T>) {
        call();
    } else if constexpr (std::is_same_v<T, Value>) {
        call(value);
    } else {
        if (value.Is<T>()) {
            call(value.Held<T>());
        } else {
            reject(value);
        }
    }
}

// Calls the rejection method of `target` (or the rejection function) when there is one.
template <auto Reject, class C>
void RejectWith(C* target, const Value& value) {
    if constexpr (std::is_member_function_pointer_v<decltype(Reject)>) {
        std::invoke(Reject, target, value);
    } else if constexpr (!std::is_null_pointer_v<decltype(Reject)>) {
        std::invoke(Reject, value);
    }
}
template <auto Reject>
void RejectWithFunction(const Value& value) {
    if constexpr (!std::is_null_pointer_v<decltype(Reject)>) {
        std::invoke(Reject, value);
    }
}

// The consumer stubs the bus stores: a method of a target, or a free function. Each is the
// whole call, so that a consumer defined where it is registered is inlined into it, as a
// consumer that takes the Value itself would be.
template <class T, auto Method, auto Reject, class C>
[[gnu::flatten]] void ConsumeWith(C* target, const Value& value) {
    Consume<T, kIgnores<decltype(Method)>>(
        value, [target](auto&&... a) { std::invoke(Method, target, a...); },
        [target](const Value& v) { RejectWith<Reject>(target, v); });
}
template <class T, auto Function, auto Reject>
[[gnu::flatten]] void ConsumeWithFunction(const Value& value) {
    Consume<T, kIgnores<decltype(Function)>>(
        value, [](auto&&... a) { std::invoke(Function, a...); },
        [](const Value& v) { RejectWithFunction<Reject>(v); });
}

// The answer stubs: the argument as the question declares it, the answer as a Value. An
// argument of another kind goes to `Reject` and the question is answered with nothing.
template <class Argument, class Answer, bool Ignores, class Call, class Reject>
Value AnswerFrom(const Value& argument, const Call& call, const Reject& reject) {
    if constexpr (Ignores || std::is_void_v<Argument>) {
        Answer answer = call();
        return Value(answer);
    } else if constexpr (std::is_same_v<Argument, Value>) {
        Answer answer = call(argument);
        return Value(answer);
    } else {
        if (argument.Is<Argument>()) {
            Answer answer = call(argument.Held<Argument>());
            return Value(answer);
        }
        reject(argument);
        return Value();
    }
}

template <class Argument, class AnswerType, auto Method, auto Reject, class C>
Value AnswerWith(C* target, const Value& argument) {
    return AnswerFrom<Argument, AnswerType, kIgnores<decltype(Method)>>(
        argument, [target](auto&&... a) { return std::invoke(Method, target, a...); },
        [target](const Value& v) { RejectWith<Reject>(target, v); });
}
template <class Argument, class AnswerType, auto Function, auto Reject>
Value AnswerWithFunction(const Value& argument) {
    return AnswerFrom<Argument, AnswerType, kIgnores<decltype(Function)>>(
        argument, [](auto&&... a) { return std::invoke(Function, a...); },
        [](const Value& v) { RejectWithFunction<Reject>(v); });
}

}  // namespace tarn::detail
