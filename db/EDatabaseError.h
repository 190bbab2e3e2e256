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

// A statement holds a character the database's code table cannot store (for
// a latin2 database: the euro sign, typographic quotes, the ellipsis...).
// Sending it would store an invisible control byte, so the statement is not
// sent. The message (Windows-1250) names the character.
class ETextNotStorable : public EDatabaseError {
public:
    explicit ETextNotStorable(char character);
    char Character() const { return character_; }

private:
    char character_;
};
