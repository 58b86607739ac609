#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/Guid.h"

namespace tarn {

// Lets screen files and templates name identifiers of the static tables. The identifiers are
// made afresh in every run, so a file cannot hold one; it writes the entry instead:
//   { "type": "EventButton", "EventId": "EventId.PauseButtonPressed", "EventValue": "" }
// "Table.Entry" names an entry of a known table, "" (or null) the empty identifier, and a
// UUID text that very identifier. A table becomes known with AddTable<Table>("Table"), done by
// the registration of the layer that owns the table.
class IdNames {
  public:
    template <class Table>
    static void AddTable(std::string tableName) {
        Add(std::move(tableName), [](std::string_view entry, Guid& out) {
            for (std::size_t i = 0; i < Table::Names.size(); ++i) {
                if (Table::Names[i] == entry) {
                    out = Table::Ids()[i];
                    return true;
                }
            }
            return false;
        });
    }

    // The identifier a file names; returns "" or what is wrong with the text.
    static std::string Parse(std::string_view text, Guid& out);
    // The same for a file value: a text as above, or null for the empty identifier.
    static std::string Read(const nlohmann::json& value, Guid& out);

  private:
    using Lookup = std::function<bool(std::string_view entry, Guid& out)>;
    static void Add(std::string tableName, Lookup lookup);
};

}  // namespace tarn
