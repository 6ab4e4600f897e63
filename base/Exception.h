#pragma once

#include <exception>
#include <string>

// The program's failures: each carries only the message the error box shows.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

  private:
    std::string message_;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
    using Exception::Exception;
};

class EZeroDivide : public Exception {
  public:
    EZeroDivide() : Exception("Floating point division by zero") {}
};

class EInvalidOp : public Exception {
  public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

class EOverflow : public Exception {
  public:
    EOverflow() : Exception("Floating point overflow") {}
};
