#pragma once

#include <stdexcept>
#include <string>

namespace tarn {

// The game's failures, raised to the caller.

// A replay file that cannot be read; what() names the file and the line.
class ReplayFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A command line that cannot be run; the text says what is wrong with it.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A second registration under a number the registry already holds.
class DuplicateMapObjectError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A level file that cannot be used: missing, too large, not JSON, or JSON that does not
// describe a level. `Source` is the file (empty when text was parsed directly), `Place`
// where in it: "line 3, column 14" for text that is not JSON, a path such as
// "_mapObjectInformations[3].prefabPath" for a value of the wrong kind, empty for the whole
// file. what() joins the non-empty parts with ": ".
class MapFormatError : public std::runtime_error {
  public:
    MapFormatError(std::string source, std::string place, std::string problem);

    const std::string& Source() const { return _source; }
    const std::string& Place() const { return _place; }
    const std::string& Problem() const { return _problem; }

  private:
    std::string _source;
    std::string _place;
    std::string _problem;
};

// Raised to the player when a step is put to the map before the map's objects are known.
class MapNotReadyError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace tarn
