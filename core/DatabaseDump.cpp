/*
 * Writes the rows of every table of a database as a data-only SQL script, or the rows of one table
 * as text. Each table is opened in turn on the caller's TmySQLTable. WriteInserts turns the rows
 * into INSERT IGNORE statements kept below kDumpStatementBytes, and ScriptSink gathers the text
 * and writes it to the file in pieces of about kFlushBytes. AppendValue formats each value by
 * field type, quoting text through SqlScriptQuote. On any error the table is closed and the
 * exception passes on.
 */
#include "DatabaseDump.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "CodePage.h"
#include "TField.h"
#include "TmySQLDatabase.h"
#include "TmySQLStatementBuilder.h"
#include "TmySQLTable.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
// 1 MiB (1048576 bytes); the file buffer is reserved at twice this, room for the threshold plus
// the text added before the next check.
constexpr std::size_t kFlushBytes = 1 << 20;

// Collects the script and hands it to the file in large pieces, so a big
// table never sits in memory twice; without a file it only collects.
class ScriptSink {
public:
    // Without a file nothing is reserved, since the text grows only to the size of the one table
    // dumped.
    explicit ScriptSink(std::FILE* file = nullptr) : file_(file) { text_.reserve(file ? 2 * kFlushBytes : 0); }
    std::string& Text() { return text_; }
    void FlushIfLarge() {
        // Only called between rows and between tables, so the text can pass kFlushBytes by up to
        // one row plus a table's closing lines.
        if (file_ && text_.size() >= kFlushBytes) Flush();
    }
    void Flush() {
        if (!file_ || text_.empty()) return;
        // A short write throws the message set by SetError and keeps the text uncleared.
        if (std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size()) throw std::runtime_error(error_);
        text_.clear();
    }
    void SetError(std::string error) { error_ = std::move(error); }

private:
    std::FILE* file_;
    std::string text_;
    std::string error_;
};

struct FileCloser {
    // unique_ptr calls this only for a non-null file, so fclose never receives null.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string FileError(const std::string& fileName, const char* what) {
    return Utf8ToCp1250("A(z) ") + fileName + Utf8ToCp1250(what);
}

void AppendQuoted(std::string& out, const std::string& text) { out += SqlScriptQuote(text); }

template <typename Number>
void AppendNumber(std::string& out, Number value) {
    char buf[64];
    // 64 bytes hold any int64 and the shortest round-trip text of a double; result.ptr marks the
    // end of the digits, and no terminating zero is written.
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

void AppendDigits(std::string& out, int value, int width) {
    char buf[8];
    // Fills digits from the right with zero padding: 7 with width 2 gives "07", 2026 with width 4
    // gives "2026"; width must not exceed the 8 bytes of buf.
    for (int i = width - 1; i >= 0; --i, value /= 10) buf[i] = static_cast<char>('0' + value % 10);
    out.append(buf, static_cast<std::size_t>(width));
}

// yyyy-mm-dd, and " hh:nn:ss" withTime; formatted by hand because this runs
// for every date of every row. Day 0 is the zero date of the data layer;
// written back as the server's zero date rather than as the day it counts from.
void AppendDate(std::string& out, TDateTime value, bool withTime) {
    out += '\'';
    if (value == 0) {
        out += withTime ? "0000-00-00 00:00:00" : "0000-00-00";
    } else {
        int year = 0, month = 0, day = 0;
        DecodeDate(value, year, month, day);
        AppendDigits(out, year, 4);
        out += '-';
        AppendDigits(out, month, 2);
        out += '-';
        AppendDigits(out, day, 2);
        if (withTime) {
            int hour = 0, minute = 0, second = 0, msec = 0;
            DecodeTime(value, hour, minute, second, msec);
            out += ' ';
            AppendDigits(out, hour, 2);
            out += ':';
            AppendDigits(out, minute, 2);
            out += ':';
            AppendDigits(out, second, 2);
        }
    }
    out += '\'';
}

// A two-valued ENUM read as a boolean goes back as the member it came from:
// TRUE would store the first member whatever the value was.
void AppendBooleanEnum(std::string& out, const TmySQLField& field, bool value) {
    for (const std::string& member : field.EnumValues) {
        // The first letter is lower-cased by setting bit 0x20, so "True", "T", "Yes" and "y" all
        // count as true; an empty member counts as false.
        const char c = member.empty() ? '\0' : static_cast<char>(member[0] | 0x20);
        // The first member whose truth matches value is written: members "N" and "Y" give 'Y' for
        // true and 'N' for false.
        if ((c == 't' || c == 'y') == value) {
            AppendQuoted(out, member);
            return;
        }
    }
    // Reached only when no member matches, for example a field with no enum members.
    out += value ? "True" : "False";
}

void AppendValue(std::string& out, const TmySQLField& field, const Variant& value) {
    // Checked before the type, so a null of any type becomes the bare NULL.
    if (value.IsNull()) {
        out += "NULL";
        return;
    }
    switch (field.DataType) {
        case TFieldType::ftString:
        case TFieldType::ftMemo:
            AppendQuoted(out, value.AsString());
            break;
        case TFieldType::ftBlob:
            out += TmySQLStatementBuilder::BinaryLiteral(value.AsString());
            break;
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftWord:
        case TFieldType::ftAutoInc:
        case TFieldType::ftLargeint:
            AppendNumber(out, value.AsInt64());
            break;
        // The shortest text that reads back as the same double.
        case TFieldType::ftFloat:
            AppendNumber(out, value.AsFloat());
            break;
        case TFieldType::ftBoolean:
            AppendBooleanEnum(out, field, value.AsBool());
            break;
        case TFieldType::ftDate:
            AppendDate(out, value.AsDateTime(), false);
            break;
        case TFieldType::ftDateTime:
            AppendDate(out, value.AsDateTime(), true);
            break;
        case TFieldType::ftTime:
            AppendQuoted(out, TimeToStr(value.AsDateTime()));
            break;
    }
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return text;
}

// Writes the INSERT IGNORE statements of the open table's rows; nothing for an
// empty table. The separator before a row is written with the row, so a
// statement can be closed without going back over written text.
void WriteInserts(TmySQLTable& table, const std::string& name, ScriptSink& sink) {
    // Checked before any header is written, so an empty table yields no statement at all.
    if (table.IsEmpty()) return;
    const TmySQLFields& fields = table.Fields();
    std::string header = "INSERT IGNORE INTO " + name + " (";
    for (std::size_t i = 0; i < fields.Count(); ++i) {
        if (i) header += ',';
        // Column names are lower-cased and written unquoted.
        header += LowerAscii(fields[i].Name);
    }
    header += ") VALUES";

    std::string& out = sink.Text();
    std::string row;
    std::size_t statementBytes = 0;
    for (table.First(); !table.Eof(); table.Next()) {
        row.assign(1, '(');
        for (std::size_t i = 0; i < fields.Count(); ++i) {
            if (i) row += ',';
            AppendValue(row, fields[i], table.FieldByIndex(i).Value());
        }
        row += ')';
        // statementBytes 0 means no statement is open yet, so the first row opens one with the
        // header.
        if (statementBytes == 0) {
            out += header;
            statementBytes = header.size();
        } else if (statementBytes + row.size() + 3 > kDumpStatementBytes) {
            out += ";\r\n";
            out += header;
            statementBytes = header.size();
        } else {
            out += ',';
        }
        out += kLineEnd;
        out += row;
        statementBytes += row.size() + 3;
        sink.FlushIfLarge();
    }
    // Closes the last statement; no line end follows, so the text ends with ';'.
    out += ';';
}

// Points the closed table at name and opens it with its columns in order.
void OpenTable(TmySQLTable& table, const std::string& name) {
    table.Close();
    table.SetTableName(name);
    table.Open();
}

}  // namespace

std::string DumpTableInserts(TmySQLTable& table, const std::string& name) {
    OpenTable(table, name);
    ScriptSink sink;
    try {
        WriteInserts(table, name, sink);
    } catch (...) {
        table.Close();
        throw;
    }
    table.Close();
    // The sink has no file, so the whole text is still held here and is moved out.
    return std::move(sink.Text());
}

void DumpDatabase(TmySQLTable& table, const std::string& fileName, const DumpProgress& progress) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "wb"));
    if (!file) throw std::runtime_error(FileError(fileName, " fájl nem hozható létre."));
    ScriptSink sink(file.get());
    sink.SetError(FileError(fileName, " fájl nem írható."));

    TmySQLDatabase* database = table.Database();
    if (!database) throw std::runtime_error("(" + table.Name() + ") property Database is not set!");
    std::vector<std::string> tables;
    database->ListTables("", tables, false);
    const int count = static_cast<int>(tables.size());
    for (int i = 0; i < count; ++i) {
        if (progress) progress(i, count);
        const std::string& name = tables[static_cast<std::size_t>(i)];
        // Written before the table is opened, so every listed table gets its TRUNCATE line even
        // when it is empty.
        sink.Text() += "TRUNCATE " + name + ";\r\n";
        OpenTable(table, name);
        try {
            const bool hasRows = !table.IsEmpty();
            WriteInserts(table, name, sink);
            // A table with rows gets two line ends after its closing ';' and an empty one a single
            // line end after TRUNCATE; either way one blank line follows.
            if (hasRows) sink.Text() += kLineEnd;
            sink.Text() += kLineEnd;
        } catch (...) {
            table.Close();
            throw;
        }
        table.Close();
        sink.FlushIfLarge();
    }
    // Writes out what is left below the flush size.
    sink.Flush();
    if (progress) progress(0, count);
    // Released before fclose so the closer cannot close the file a second time, and so fclose's
    // result can be checked, since buffered data may fail to write only here.
    std::FILE* raw = file.release();
    if (std::fclose(raw) != 0) throw std::runtime_error(FileError(fileName, " fájl nem írható."));
}

std::string SqlScriptQuote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        switch (c) {
            case '\'':
                // A quote is doubled, not backslash-escaped, while a backslash itself is escaped:
                // O'Neil gives 'O''Neil', and a\b gives 'a\\b'.
                out += "''";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\0':
                out += "\\0";
                break;
            case '\x1a':
                out += "\\Z";
                break;
            default:
                out += c;
        }
    }
    return out + "'";
}
