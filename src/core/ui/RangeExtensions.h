#pragma once

#include <ostream>
#include <stdexcept>

#include "core/Errors.h"

namespace tarn {

// A run of consecutive rows: `first` and how many follow it.
struct RowRange {
    int first = 0;
    int count = 0;

    bool operator==(const RowRange&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const RowRange& r) {
        return out << "rows " << r.first << " +" << r.count;
    }
};

struct RangeExtensions {
    // The last row of the range; an empty range has none (InvalidOperationError).
    static int Last(const RowRange& range) {
        if (range.count == 0) {
            throw InvalidOperationError("Empty range has no to()");
        }
        return range.first + range.count - 1;
    }
    static bool Contains(const RowRange& range, int num) {
        return range.first <= num && num < range.first + range.count;
    }
};

}  // namespace tarn
