#pragma once
// The data layer's messages are exact and English ("MySQL Error Code:
// (2013)..."): right for whoever looks into a fault, no help to a clerk. For
// the failures a clerk meets at the desk the message is preceded by one
// Hungarian line that says what happened and what to do.
#include <exception>
#include <string>

// The line (Windows-1250) for a lost or refused connection, a refused
// sign-in to the server, a duplicate key, a too long text and a row busy on
// another workstation; empty for every other error, whose message speaks for
// itself (the refusal of a character latin2 cannot hold is Hungarian already).
std::string ErrorLeadLine(const std::exception& error);

// message preceded by the lead line of error and CR LF; message alone when
// error has no lead line.
std::string LeadLineAndMessage(const std::exception& error, const std::string& message);
