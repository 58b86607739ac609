#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Rect.h"

namespace tarn {

// Items kept by their world boxes in square cells of a uniform grid, so that the items near an
// area are found without looking at the others: what a camera sees among a level's tiles, the
// walls next to the player. The owner of an item keeps its Place (the cells it is in) and
// hands it back to move or remove the item; the grid keeps no box, so an item is found in the
// cells of the box it was last put in with, and the caller tests the boxes it needs exactly.
//
// A box that covers very many cells, or whose numbers are not finite, is kept apart and found
// by every search.
template <class T>
class BoxGrid {
  public:
    struct Place {
        std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the cells, inclusive
        bool wide = false;
        bool placed = false;
    };

    explicit BoxGrid(float cellSize = 4.0f) : _cellSize(cellSize) {}

    float CellSize() const { return _cellSize; }
    std::size_t Size() const { return _count; }

    // Puts the item in the cells of `box`, or moves it there from where it was.
    void Put(T item, const Rect& box, Place& place) {
        Place next = PlaceOf(box);
        if (place.placed && next.wide == place.wide &&
            (next.wide || (next.x0 == place.x0 && next.y0 == place.y0 && next.x1 == place.x1 &&
                           next.y1 == place.y1))) {
            return;
        }
        Remove(item, place);
        next.placed = true;
        place = next;
        ++_count;
        if (place.wide) {
            _wide.push_back(item);
            return;
        }
        for (std::int32_t y = place.y0; y <= place.y1; ++y) {
            for (std::int32_t x = place.x0; x <= place.x1; ++x) {
                _cells[Key(x, y)].push_back({item, place.x0, place.y0});
            }
        }
    }

    void Remove(T item, Place& place) {
        if (!place.placed) {
            return;
        }
        place.placed = false;
        --_count;
        if (place.wide) {
            Erase(_wide, [item](const T& t) { return t == item; });
            return;
        }
        for (std::int32_t y = place.y0; y <= place.y1; ++y) {
            for (std::int32_t x = place.x0; x <= place.x1; ++x) {
                auto it = _cells.find(Key(x, y));
                if (it != _cells.end()) {
                    Erase(it->second, [item](const Entry& e) { return e.item == item; });
                }
            }
        }
    }

    void Clear() {
        _cells.clear();
        _wide.clear();
        _count = 0;
    }

    // Calls `visit(item)` once for every item whose cells touch those of `area` (so every item
    // whose box meets the area, and some near it), then for the wide ones. The order is the
    // grid's own. `visit` must not change the grid.
    template <class Visit>
    void ForEachNear(const Rect& area, Visit&& visit) const {
        const Place q = PlaceOf(area);
        if (q.wide) {
            for (const auto& [key, entries] : _cells) {
                for (const Entry& e : entries) {
                    if (e.x0 == CellX(key) && e.y0 == CellY(key)) {
                        visit(e.item);  // its first cell
                    }
                }
            }
        } else {
            const std::uint64_t span =
                std::uint64_t(q.x1 - q.x0 + 1) * std::uint64_t(q.y1 - q.y0 + 1);
            auto cell = [&](std::int32_t x, std::int32_t y, const std::vector<Entry>& entries) {
                for (const Entry& e : entries) {
                    // Once, from the first of its cells that the area covers.
                    if (std::max(e.x0, q.x0) == x && std::max(e.y0, q.y0) == y) {
                        visit(e.item);
                    }
                }
            };
            if (span > _cells.size()) {
                for (const auto& [key, entries] : _cells) {
                    const std::int32_t x = CellX(key), y = CellY(key);
                    if (x >= q.x0 && x <= q.x1 && y >= q.y0 && y <= q.y1) {
                        cell(x, y, entries);
                    }
                }
            } else {
                for (std::int32_t y = q.y0; y <= q.y1; ++y) {
                    for (std::int32_t x = q.x0; x <= q.x1; ++x) {
                        if (auto it = _cells.find(Key(x, y)); it != _cells.end()) {
                            cell(x, y, it->second);
                        }
                    }
                }
            }
        }
        for (const T& item : _wide) {
            visit(item);
        }
    }

  private:
    struct Entry {
        T item;
        std::int32_t x0, y0;  // the item's first cell
    };

    // Boxes over more cells than this are kept apart.
    static constexpr std::int64_t kMaxCells = 256;
    static constexpr float kMaxCoordinate = 1e9f;

    Place PlaceOf(const Rect& box) const {
        Place p;
        const float x0 = std::floor(box.x / _cellSize), x1 = std::floor(box.XMax() / _cellSize);
        const float y0 = std::floor(box.y / _cellSize), y1 = std::floor(box.YMax() / _cellSize);
        const bool finite =
            std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
        if (!finite || std::abs(x0) > kMaxCoordinate || std::abs(x1) > kMaxCoordinate ||
            std::abs(y0) > kMaxCoordinate || std::abs(y1) > kMaxCoordinate || x1 < x0 || y1 < y0) {
            p.wide = true;
            return p;
        }
        p.x0 = std::int32_t(x0);
        p.x1 = std::int32_t(x1);
        p.y0 = std::int32_t(y0);
        p.y1 = std::int32_t(y1);
        p.wide = std::int64_t(p.x1 - p.x0 + 1) * std::int64_t(p.y1 - p.y0 + 1) > kMaxCells;
        return p;
    }

    static std::uint64_t Key(std::int32_t x, std::int32_t y) {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
    }
    static std::int32_t CellX(std::uint64_t key) { return std::int32_t(std::uint32_t(key >> 32)); }
    static std::int32_t CellY(std::uint64_t key) { return std::int32_t(std::uint32_t(key)); }

    template <class U, class Match>
    static void Erase(std::vector<U>& list, Match match) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (match(list[i])) {
                list[i] = list.back();
                list.pop_back();
                return;
            }
        }
    }

    float _cellSize;
    std::unordered_map<std::uint64_t, std::vector<Entry>> _cells;
    std::vector<T> _wide;
    std::size_t _count = 0;
};

}  // namespace tarn
