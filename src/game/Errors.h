#pragma once

#include <stdexcept>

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

// Raised to the player when a step is put to the map before the map's objects are known.
class MapNotReadyError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace tarn
