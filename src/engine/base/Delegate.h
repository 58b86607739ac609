#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace tarn {

// A callable bound to a target object and one of its methods. Two delegates are equal when
// they call the same method on the same target, which is what lets a registry remove one
// registration of it later. Calling a delegate never allocates.
//
//   auto d = Delegate<void(int)>::Bind<&Counter::Add>(this);
//
// A delegate can also own a callable (a lambda); such a delegate is equal only to its copies.
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    using Stub = R (*)(void*, Args...);

    Delegate() = default;

    // Binds a method of `target`. `Method` may be const or non-const.
    template <auto Method, class C>
    static Delegate Bind(C* target) {
        Delegate d;
        d._target = const_cast<void*>(static_cast<const void*>(target));
        d._stub = &MethodStub<C, Method>;
        return d;
    }

    // Binds a free function that works on `target`, taking it first: `Function(target, args...)`.
    // It stands in for a method: two such delegates are equal when they call the same function
    // on the same target.
    template <auto Function, class C>
    static Delegate BindTo(C* target) {
        Delegate d;
        d._target = const_cast<void*>(static_cast<const void*>(target));
        d._stub = &TargetStub<C, Function>;
        return d;
    }

    // Binds a free function (no target).
    template <R (*Function)(Args...)>
    static Delegate Bind() {
        Delegate d;
        d._stub = &FunctionStub<Function>;
        return d;
    }

    // Takes a copy of any callable; the copy lives as long as the last copy of the delegate.
    template <class F>
    static Delegate FromCallable(F&& f) requires(!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                 std::is_invocable_r_v<R, F&, Args...>) {
        using Holder = std::decay_t<F>;
        Delegate d;
        auto owned = std::make_shared<Holder>(std::forward<F>(f));
        d._target = owned.get();
        d._stub = &CallableStub<Holder>;
        d._owned = std::move(owned);
        return d;
    }

    R operator()(Args... args) const {
        // Read both words first: the call may move or drop the storage this delegate sits in.
        void* target = _target;
        Stub stub = _stub;
        return stub(target, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _stub != nullptr; }
    const void* Target() const { return _target; }
    bool operator==(const Delegate& o) const { return _target == o._target && _stub == o._stub; }

  private:
    template <class C, auto Method>
    static R MethodStub(void* target, Args... args) {
        return (static_cast<C*>(target)->*Method)(std::forward<Args>(args)...);
    }
    template <class C, auto Function>
    static R TargetStub(void* target, Args... args) {
        return Function(static_cast<C*>(target), std::forward<Args>(args)...);
    }
    template <R (*Function)(Args...)>
    static R FunctionStub(void*, Args... args) {
        return Function(std::forward<Args>(args)...);
    }
    template <class Holder>
    static R CallableStub(void* target, Args... args) {
        return (*static_cast<Holder*>(target))(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Stub _stub = nullptr;
    std::shared_ptr<void> _owned;
};

}  // namespace tarn
