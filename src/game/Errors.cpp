/*
 * Builds the what() text of a MapFormatError from its three parts and keeps each part for separate
 * reading.
 */
#include "game/Errors.h"

#include <utility>

namespace tarn {

namespace {

std::string Join(const std::string& source, const std::string& place, const std::string& problem) {
    std::string out;
    for (const std::string* part : {&source, &place, &problem}) {
        if (part->empty()) {
            continue;
        }
        if (!out.empty()) {
            out += ": ";
        }
        out += *part;
    }
    return out;
}

}  // namespace

// The base class is initialised before the members, so Join reads the strings before they are
// moved from.
MapFormatError::MapFormatError(std::string source, std::string place, std::string problem)
    : std::runtime_error(Join(source, place, problem)),
      _source(std::move(source)),
      _place(std::move(place)),
      _problem(std::move(problem)) {}

}  // namespace tarn
