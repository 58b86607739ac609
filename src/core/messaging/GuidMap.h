#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Guid.h"

namespace tarn {

// A small open-addressing map keyed by identifier, for the buses' lookups on every send and
// question. Identifiers are random already, so one multiply spreads them over the slots; the
// table stays at most half full and probes linearly, which keeps a lookup to one or two
// cache lines. Erasing shifts the following entries back, so there are no tombstones.
//
// Pointers returned by Find stay valid until the next Insert or Erase.
template <class V>
class GuidMap {
  public:
    V* Find(const Guid& key) {
        if (_count == 0) {
            return nullptr;
        }
        for (std::size_t i = SlotOf(key);; i = (i + 1) & _mask) {
            Slot& slot = _slots[i];
            if (!slot.used) {
                return nullptr;
            }
            if (slot.key == key) {
                return &slot.value;
            }
        }
    }
    const V* Find(const Guid& key) const { return const_cast<GuidMap*>(this)->Find(key); }
    bool Contains(const Guid& key) const { return Find(key) != nullptr; }

    // The value under `key`, default-constructed first if there is none.
    V& operator[](const Guid& key) {
        if (V* found = Find(key)) {
            return *found;
        }
        return Insert(key, V());
    }

    // Sets the value under `key`, replacing any earlier one.
    V& InsertOrAssign(const Guid& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return *found;
        }
        return Insert(key, std::move(value));
    }

    // Removes the entry under `key`; false when there was none.
    bool Erase(const Guid& key) {
        if (_count == 0) {
            return false;
        }
        std::size_t hole = SlotOf(key);
        while (true) {
            if (!_slots[hole].used) {
                return false;
            }
            if (_slots[hole].key == key) {
                break;
            }
            hole = (hole + 1) & _mask;
        }
        // Pull back every later entry of the run whose home slot does not lie between the
        // hole and itself, so that no lookup meets an empty slot before its key.
        for (std::size_t next = (hole + 1) & _mask; _slots[next].used; next = (next + 1) & _mask) {
            std::size_t home = SlotOf(_slots[next].key);
            bool homeAfterHole = ((next - home) & _mask) < ((next - hole) & _mask);
            if (!homeAfterHole) {
                _slots[hole].key = _slots[next].key;
                _slots[hole].value = std::move(_slots[next].value);
                hole = next;
            }
        }
        _slots[hole].used = false;
        _slots[hole].value = V();
        --_count;
        return true;
    }

    void Clear() {
        for (Slot& slot : _slots) {
            slot.used = false;
            slot.value = V();
        }
        _count = 0;
    }

    std::size_t Size() const { return _count; }
    bool Empty() const { return _count == 0; }

  private:
    struct Slot {
        Guid key;
        V value{};
        bool used = false;
    };

    std::size_t SlotOf(const Guid& key) const {
        std::uint64_t mixed = (key.High() ^ key.Low()) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> _shift);
    }

    V& Insert(const Guid& key, V value) {
        if ((_count + 1) * 2 > _slots.size()) {
            Grow();
        }
        std::size_t i = SlotOf(key);
        while (_slots[i].used) {
            i = (i + 1) & _mask;
        }
        _slots[i].key = key;
        _slots[i].value = std::move(value);
        _slots[i].used = true;
        ++_count;
        return _slots[i].value;
    }

    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        _slots = std::vector<Slot>(capacity);
        _mask = capacity - 1;
        _shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) {
            --_shift;
        }
        _count = 0;
        for (Slot& slot : old) {
            if (slot.used) {
                Insert(slot.key, std::move(slot.value));
            }
        }
    }

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    unsigned _shift = 63;
    std::size_t _count = 0;
};

}  // namespace tarn
