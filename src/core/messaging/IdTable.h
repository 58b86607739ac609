#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/base/Guid.h"

namespace tarn {

// One named entry of a static identifier table such as `EventId`. The table's identifiers are
// made the first time any entry is read in a run, so an entry is safe to use from anywhere,
// static initialisers included. An entry reads as the identifier itself:
//
//   KelEventSystem::Instance().SendEvent(EventId::MovePlayer, position);
//
// A table is a class with `static constexpr TableId<Table>` entries numbered from 0 in
// declaration order, `static constexpr std::array<std::string_view, N> Names` in the same
// order, and `static const std::array<Guid, N>& Ids()` (made with NewIdTable). A table that
// extends another one names it as `using Base = ...;`.
template <class Table>
class TableId {
  public:
    constexpr explicit TableId(std::size_t index) : _index(index) {}

    const Guid& Get() const { return Table::Ids()[_index]; }
    operator const Guid&() const { return Get(); }
    constexpr std::size_t Index() const { return _index; }
    std::string ToString() const { return Get().ToString(); }

    friend bool operator==(const TableId& a, const TableId& b) { return a.Get() == b.Get(); }

  private:
    std::size_t _index;
};

// N fresh random identifiers, made in order.
template <std::size_t N>
std::array<Guid, N> NewIdTable() {
    std::array<Guid, N> ids;
    for (Guid& id : ids) {
        id = Guid::NewV4();
    }
    return ids;
}

}  // namespace tarn
