#pragma once

#include <stdexcept>
#include <string>

namespace tarn {

// The core's failures, raised to the caller.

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

// Raised to a component that asks a question nobody answers in this screen.
class QuestionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raised when a payload or answer is read as a type it does not hold.
class TypeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An operation that makes no sense on the value it was asked of.
class InvalidOperationError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Raised when two entries of an identifier table hold the same identifier.
class DuplicateIdentifierError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace tarn
