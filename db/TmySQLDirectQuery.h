#pragma once
// A light read-only cursor for short lists: runs one query on a connected
// database, holds the whole result and hands out the values as text, column
// by column, as the connection delivers them (no code table conversion).
#include <string>

#include "TmySQLResult.h"

class TmySQLDatabase;

class TmySQLDirectQuery {
public:
    explicit TmySQLDirectQuery(std::string name = {});
    ~TmySQLDirectQuery();
    TmySQLDirectQuery(const TmySQLDirectQuery&) = delete;
    TmySQLDirectQuery& operator=(const TmySQLDirectQuery&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    TmySQLDatabase* Database() const { return database_; }
    // Closes the query and moves it to the new database's list.
    void SetDatabase(TmySQLDatabase* database);
    const std::string& SQL() const { return sql_; }
    // A different text closes the query first.
    void SetSQL(const std::string& text);

    void Open();
    void Close();
    bool Active() const { return static_cast<bool>(result_); }
    bool Eof() const;
    void Next();
    // Text of the 0-based column of the current row; NULL gives "".
    std::string FieldText(int index) const;
    unsigned FieldCount() const;
    std::uint64_t RowCount() const;

private:
    friend class TmySQLDatabase;
    // The database is being destroyed: forget it without calling back.
    void DatabaseGone();
    void RequireOpen() const;

    std::string name_;
    TmySQLDatabase* database_ = nullptr;
    std::string sql_;
    TmySQLResult result_;
    MYSQL_ROW row_ = nullptr;
    const unsigned long* lengths_ = nullptr;
};
