#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Errors.h"
#include "engine/base/Guid.h"

namespace tarn {

// Turns identifiers of a static table (EventId, QuestionId, SoundId: see IdTable.h) back into
// the names of their entries, for logs and traces.
class StaticFieldUtils {
  public:
    // Identifier -> entry name for every entry of `Table` and of the tables it extends.
    template <class Table>
    static std::unordered_map<Guid, std::string> GetStaticReadonly() {
        std::unordered_map<Guid, std::string> names;
        AddEntries<Table>(names);
        return names;
    }

    // The entry name of `id` in `Table`, or an empty view. The map is built on first use.
    template <class Table>
    static std::string_view NameOf(const Guid& id) {
        static const std::unordered_map<Guid, std::string> names = GetStaticReadonly<Table>();
        auto found = names.find(id);
        return found != names.end() ? std::string_view(found->second) : std::string_view();
    }

  private:
    template <class Table>
    static void AddEntries(std::unordered_map<Guid, std::string>& names) {
        if constexpr (requires { typename Table::Base; }) {
            AddEntries<typename Table::Base>(names);
        }
        const auto& ids = Table::Ids();
        for (std::size_t i = 0; i < Table::Names.size(); ++i) {
            auto [at, added] = names.emplace(ids[i], std::string(Table::Names[i]));
            if (!added) {
                throw DuplicateIdentifierError("identifier " + ids[i].ToString() + " of " +
                                               std::string(Table::Names[i]) +
                                               " is already held by " + at->second);
            }
        }
    }
};

}  // namespace tarn
