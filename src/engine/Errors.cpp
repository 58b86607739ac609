/*
 * Fills in the engine's exceptions: the full message goes to the runtime_error base, and the parts
 * stay in fields for callers that word their own.
 */
#include "engine/Errors.h"

#include <utility>

namespace tarn {

FileError::FileError(std::filesystem::path path, std::error_code code, const std::string& what)
    : std::runtime_error(what), _path(std::move(path)), _code(code) {}

// The base is initialised before the members, so the message is composed while source and problem
// still hold their text; the moves come after.
JsonTextError::JsonTextError(std::string source, std::size_t line, std::size_t column,
                             std::string problem)
    : std::runtime_error((source.empty() ? std::string() : source + ": ") + "line " +
                         std::to_string(line) + ", column " + std::to_string(column) + ": " +
                         problem),
      _source(std::move(source)),
      _line(line),
      _column(column),
      _problem(std::move(problem)) {}

std::string JsonTextError::Place() const {
    return "line " + std::to_string(_line) + ", column " + std::to_string(_column);
}

}  // namespace tarn
