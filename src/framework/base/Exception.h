#pragma once

#include <exception>
#include <string>

// Root of every exception the program raises; the message is the user-facing French text.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// Raised where an object is asked for something its class cannot do (a wrong argument of a caller).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raised on an index outside a list (a wrong argument of a caller).
class EListError : public Exception {
public:
    using Exception::Exception;
};
