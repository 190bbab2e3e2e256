#pragma once
// Preparation of a query's text: comment removal as ProcessComments says,
// parameters (":name") found and replaced by "?", the literal forms of
// parameter values, and the base table named after the first FROM.
#include <string>
#include <vector>

#include "TFieldType.h"
#include "Variant.h"

struct TmySQLQueryProcessComments {
    bool MinusMinus = true;     // qpcMinusMinus: "-- " to the end of the line
    bool Sharp = false;         // qpcSharp: "#" to the end of the line
    bool SlashAsterisk = true;  // qpcSlashAsterisk: the first "/* ... */" (not "/*!")
};

struct TmySQLParam {
    std::string Name;
    TFieldType DataType = TFieldType::ftString;  // decides the form of a date value
    Variant Value;                               // NULL when unassigned
};

class TmySQLQueryText {
public:
    // Prepares text; with paramCheck, parameter names are collected in order
    // (a repeated name is collected once) and their places remembered.
    void Prepare(const std::string& text, TmySQLQueryProcessComments comments, bool paramCheck);

    const std::string& Prepared() const { return prepared_; }
    const std::vector<std::string>& ParamNames() const { return paramNames_; }
    // The statement to send: the prepared text with every parameter place
    // holding the literal of its value (params matched by name, any case).
    std::string Statement(const std::vector<TmySQLParam>& params) const;

    static std::string ParamLiteral(const TmySQLParam& param);
    // The first table after the first FROM, quoted for the server version; ""
    // when there is none or it is a derived table.
    static std::string BaseTable(const std::string& text, unsigned long serverVersion);

private:
    std::string prepared_;
    std::vector<std::string> paramNames_;
    std::vector<size_t> placeOffsets_;  // offset of each "?" in prepared_
    std::vector<size_t> placeParams_;   // index into paramNames_ per place
};
