#pragma once
#include <stdexcept>
#include <string>

/// A failure in reading configuration, with an optional message.
class JsonAnlysisException : public std::runtime_error {
public:
    JsonAnlysisException() : std::runtime_error("JsonAnlysisException") {}
    explicit JsonAnlysisException(const std::string& message) : std::runtime_error(message) {}
};
