#pragma once

#include <memory>

#include "core/messaging/KelQuestionSystem.h"

namespace tarn {

// A question wait bound to a component method that does nothing once the component is gone.
// Waits outlive their screen, so a wait that was never released must not reach a component of
// an earlier screen. `life` is owned by the component and dies with it.
template <auto Method, class C>
QuestionWait GuardedWait(C* target, const std::shared_ptr<const void>& life) {
    std::weak_ptr<const void> alive = life;
    return QuestionWait::FromCallable([target, alive] {
        if (!alive.expired()) {
            (target->*Method)();
        }
    });
}

}  // namespace tarn
