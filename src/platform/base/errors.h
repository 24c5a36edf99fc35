#pragma once

#include <stdexcept>
#include <string>

namespace Mirel::Platform {

/// The base of every error that the runtime throws.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The caller passed something that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A number or an index lies outside what the operation can take or represent.
class RangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// The operation cannot be done in the current state.
class StateError : public Error {
public:
    using Error::Error;
};

/// An empty handle was used, or one whose target has been destroyed.
class NullError : public Error {
public:
    using Error::Error;
};

/// A value is not of the type that the operation works with.
class TypeMismatchError : public Error {
public:
    using Error::Error;
};

/// Bytes from outside (a file, an answer, a stored value) are not what they should be.
class DataError : public Error {
public:
    using Error::Error;
};

/// The file system or the preference store refused an operation.
class IoError : public Error {
public:
    using Error::Error;
};

/// The type and message of the exception being handled. Call it only inside a catch block.
std::string DescribeCurrentException();

}  // namespace Mirel::Platform
