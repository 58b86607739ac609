#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace tarn {

// An object that can return to the state it was made in.
class IResetable {
  public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

// A ring of reusable temporary objects: each request hands out the next slot's object, made
// on the slot's first visit, so the same object comes back after exactly poolSize further
// requests. The pool never learns when a caller is done with one: a caller keeps an object
// only until that many more have been asked for. Objects that are IResetable are reset every
// time they are handed out, the first time included.
template <class T>
class CircleTempPool {
    static_assert(std::is_default_constructible_v<T>, "pooled objects are made with T()");

  public:
    explicit CircleTempPool(int poolSize) : _poolSize(poolSize) {
        if (poolSize < 1) {
            throw std::invalid_argument("a pool needs at least one slot");
        }
        _pool.resize(static_cast<size_t>(poolSize));
    }

    T& GetObject() {
        std::unique_ptr<T>& slot = _pool[static_cast<size_t>(_poolTail)];
        if (!slot) {
            slot = std::make_unique<T>();
        }
        T& object = *slot;
        _poolTail = (_poolTail + 1) % _poolSize;
        if constexpr (std::is_base_of_v<IResetable, T>) {
            object.Reset();
        }
        return object;
    }

  private:
    std::vector<std::unique_ptr<T>> _pool;
    int _poolSize;
    int _poolTail = 0;
};

}  // namespace tarn
