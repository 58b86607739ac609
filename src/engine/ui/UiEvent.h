#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Delegate.h"

namespace tarn {

// A list of callbacks a widget calls when something happens to it (a click, a press, a page
// change). Callbacks may add or remove callbacks, or destroy the widget's object, while the
// list is being called: each call works on the list as it was when it began.
template <class... Args>
class UiEvent {
  public:
    using Callback = Delegate<void(Args...)>;

    void Add(Callback callback) { _callbacks.push_back(std::move(callback)); }
    template <class F>
    void AddListener(F&& f) {
        Add(Callback::FromCallable(std::forward<F>(f)));
    }
    // Removes the first registration equal to `callback` (same target and method).
    void Remove(const Callback& callback) {
        auto it = std::find(_callbacks.begin(), _callbacks.end(), callback);
        if (it != _callbacks.end()) {
            _callbacks.erase(it);
        }
    }
    void Clear() { _callbacks.clear(); }
    std::size_t Count() const { return _callbacks.size(); }

    void Invoke(Args... args) const {
        std::vector<Callback> snapshot = _callbacks;
        for (const Callback& c : snapshot) {
            c(args...);
        }
    }

  private:
    std::vector<Callback> _callbacks;
};

}  // namespace tarn
