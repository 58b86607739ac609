#pragma once

#include <stdexcept>
#include <string>

namespace tarn {

// Failures of the storage, collection and parsing utilities. They never log: the caller
// decides what a malformed stored text means for it.
class StorageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is not in the form its kind needs (a number, a boolean, a date).
class FormatError : public StorageError {
  public:
    using StorageError::StorageError;
};

// A number text outside the range of its type.
class OverflowError : public StorageError {
  public:
    using StorageError::StorageError;
};

// An element asked for at an index that does not exist (an empty list, a missing part).
class IndexError : public StorageError {
  public:
    using StorageError::StorageError;
};

// A key added to a map that already holds it.
class DuplicateKeyError : public StorageError {
  public:
    using StorageError::StorageError;
};

// A value read as a type that cannot hold it.
class CastError : public StorageError {
  public:
    using StorageError::StorageError;
};

// An element or value that is absent (an empty optional, a null pointer) where a text or a
// comparison needs one.
class AbsentValueError : public StorageError {
  public:
    using StorageError::StorageError;
};

}  // namespace tarn
