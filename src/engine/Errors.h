#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tarn {

// The engine's failures, raised to the caller.

// A file operation that the system refused; names the file and the reason.
class FileError : public std::runtime_error {
  public:
    FileError(std::filesystem::path path, std::error_code code, const std::string& what);
    const std::filesystem::path& Path() const { return _path; }
    std::error_code Code() const { return _code; }

  private:
    std::filesystem::path _path;
    std::error_code _code;
};

// A data file that is not JSON the game can read. It names the file (when one is known), the
// line and column (from 1) of the fault, and what the reader expected there; what() is
// "file: line 3, column 7: <problem>", without "file: " when no file is named.
class JsonTextError : public std::runtime_error {
  public:
    JsonTextError(std::string source, std::size_t line, std::size_t column, std::string problem);

    const std::string& Source() const { return _source; }
    std::size_t Line() const { return _line; }
    std::size_t Column() const { return _column; }
    const std::string& Problem() const { return _problem; }
    // "line 3, column 7"
    std::string Place() const;

  private:
    std::string _source;
    std::size_t _line;
    std::size_t _column;
    std::string _problem;
};

}  // namespace tarn
