#pragma once
// Base of every refusal the data access layer raises: a wrong property, an
// operation in the wrong state, a server error. Callers that only want the
// message catch this (or std::exception).
#include <stdexcept>
#include <string>

class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const std::string& message) : std::runtime_error(message) {}
};
