/*
 * Manages one MySQL connection and what runs on it. Connect creates the engine once, opens the
 * connection from params_, sends the character set statement and reads the database code table.
 * Close closes attached datasets and direct queries before dropping the connection. Property
 * setters copy their values into params_ and refuse changes while connected. ExecuteSql and the
 * Scalar... helpers run a statement under the engine's request lock and consume its results, and
 * DataSetClosed closes the connection when KeepConnection is off and no attached dataset is still
 * open.
 */
#include "TmySQLDatabase.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "EDatabaseError.h"
#include "EmySQLDatabaseError.h"
#include "TNativeConnect.h"
#include "TmySQLDataSetLink.h"
#include "TmySQLDirectQuery.h"

namespace {

const char* const kOpenDatabase = "Cannot perform this operation on an open database";
const char* const kClosedDatabase = "Cannot perform this operation on a closed database";

// Casts through unsigned char so bytes above 127 are valid tolower input; used to compare server
// variable names and table kinds without regard to case.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A whole number field of a date or time text; anything else counts as 0.
int NumberField(const std::string& text, std::size_t pos, std::size_t length) {
    if (pos >= text.size()) return 0;
    // substr clips at the end of the text, so NumberField("12:3", 3, 2) reads "3" and gives 3.
    const std::string part = text.substr(pos, length);
    std::size_t i = 0;
    while (i < part.size() && part[i] == ' ') ++i;
    bool negative = false;
    // One leading sign is taken, so " -5" gives -5, while "-" alone (next line) and "1a" (the
    // digit loop) give 0.
    if (i < part.size() && (part[i] == '-' || part[i] == '+')) negative = part[i++] == '-';
    if (i == part.size()) return 0;
    int value = 0;
    for (; i < part.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(part[i]))) return 0;
        value = value * 10 + (part[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace

TmySQLDatabase::TmySQLDatabase(std::string name) : name_(std::move(name)) {}

// Close runs first so datasets and direct queries are closed while the connection still exists;
// only then are they told the database is going.
TmySQLDatabase::~TmySQLDatabase() {
    try {
        Close();
    } catch (...) {
        // An event handler failing during destruction cannot be reported.
    }
    // Iterating over a copy keeps the loop valid if a callback detaches from the list.
    for (TmySQLDirectQuery* query : std::vector<TmySQLDirectQuery*>(directQueries_)) query->DatabaseGone();
    for (TmySQLDataSetLink* dataSet : std::vector<TmySQLDataSetLink*>(dataSets_)) dataSet->DatabaseDestroyed();
}

// --- connection ---

bool TmySQLDatabase::Connected() const { return connection_ != nullptr; }

void TmySQLDatabase::Open() {
    if (Connected()) return;
    Connect();
}

// Steps run in a fixed order: BeforeConnect, engine creation (only the first time, kept
// afterwards), login values, opening, character set and code table, AfterConnect.
void TmySQLDatabase::Connect() {
    if (BeforeConnect) BeforeConnect(*this);
    if (!engine_) {
        try {
            engine_ = std::make_unique<TmySQLEngine>();
        } catch (const std::exception&) {
            throw EDatabaseError("Engine not initialized");
        }
    }
    FixLoginValues();

    std::unique_ptr<TNativeConnect> connection;
    try {
        connection = engine_->OpenConnection(params_, connectOptions_, sslKey_, sslCert_);
    } catch (const EmySQLDatabaseError&) {
        // With a handler the failure is reported and Connect returns without a connection, so
        // Connected() stays false; EnsureConnected turns that into an error.
        if (OnConnectionFailure) {
            OnConnectionFailure(*this, engine_->LastErrorText());
            return;
        }
        throw;
    }
    // The reconnect hook is set before ownership moves, so a reconnect always clears
    // inTransaction_ through RaiseReconnect.
    connection->OnReconnect = [this] { RaiseReconnect(); };
    connection_ = std::move(connection);
    engine_->Attach(connection_.get(), multiThreaded_);
    inTransaction_ = false;
    // connection_ must already be set here, because ServerVersionNumber and
    // DetermineDatabaseCodeTable read it.
    try {
        SendCharacterSetStatement();
        DetermineDatabaseCodeTable();
    } catch (...) {
        // A failure in the setup statements detaches the engine and drops the connection, so the
        // database is not left half open and AfterConnect does not run.
        engine_->Detach();
        connection_.reset();
        throw;
    }
    if (AfterConnect) AfterConnect(*this);
}

void TmySQLDatabase::FixLoginValues() {
    // The handler gets a list holding only the current UID; whatever UID and PWD it leaves there
    // replace those in params_.
    if (!loginPrompt_) return;
    TNameValueList login;
    SetNameValue(login, "UID", NameValue(params_, "UID"));
    // Without a handler there is nobody to ask (no dialogs in this layer):
    // the same as a cancelled login.
    if (!OnLogin) throw EDatabaseError("Cannot connect to database '" + databaseName_ + "'");
    OnLogin(*this, login);
    SetNameValue(params_, "UID", NameValue(login, "UID"));
    SetNameValue(params_, "PWD", NameValue(login, "PWD"));
}

// Servers above 40100 are asked for character_set_database, others for character_set. Each row
// whose name matches sets the table, so the last match wins and none leaves ctNone.
void TmySQLDatabase::DetermineDatabaseCodeTable() {
    const std::string wanted = ServerVersionNumber() > 40100 ? "character_set_database" : "character_set";
    TCodeTable table = ctNone;
    auto lock = engine_->LockRequests();
    engine_->Execute("SHOW VARIABLES LIKE 'character_set%'");
    {
        // The braces release the stored result before DrainResults reads what is left, all under
        // the lock taken above.
        TmySQLResult result = engine_->StoreResult();
        while (MYSQL_ROW row = result.FetchRow()) {
            if (row[0] && row[1] && Lower(row[0]) == wanted) table = CodeTableOfCharacterSet(row[1]);
        }
    }
    engine_->DrainResults();
    connection_->SetDatabaseCodeTable(table);
    // Attaching again after the code table is set gives the engine the connection in its final
    // state.
    engine_->Attach(connection_.get(), multiThreaded_);
}

std::string TmySQLDatabase::CharacterSetStatement() const {
    // For example, set "utf8" with collation "c" gives SET NAMES 'utf8' COLLATE 'c'; collation
    // alone gives SET collation_connection; both empty gives "", which SendCharacterSetStatement
    // skips.
    const bool hasSet = !connectionCharacterSet_.empty();
    const bool hasCollation = !connectionCollation_.empty();
    if (hasSet && hasCollation)
        return "SET NAMES '" + connectionCharacterSet_ + "' COLLATE '" + connectionCollation_ + "'";
    if (hasSet) return "SET NAMES '" + connectionCharacterSet_ + "'";
    if (hasCollation) return "SET collation_connection = '" + connectionCollation_ + "'";
    return {};
}

void TmySQLDatabase::SendCharacterSetStatement() {
    const std::string statement = CharacterSetStatement();
    if (!statement.empty()) ExecuteSql(statement);
}

void TmySQLDatabase::RaiseReconnect() {
    // Whatever transaction was open went with the old connection.
    inTransaction_ = false;
    if (OnReconnect) OnReconnect(*this);
}

void TmySQLDatabase::Close() {
    // closing_ stops re-entry: a Close reached from a handler returns here, and DataSetClosed
    // calls made by datasets closing below return early.
    if (!Connected() || closing_) return;
    closing_ = true;
    try {
        if (BeforeDisconnect) BeforeDisconnect(*this);
        for (TmySQLDataSetLink* dataSet : std::vector<TmySQLDataSetLink*>(dataSets_)) {
            if (dataSet->IsOpenOnDatabase()) dataSet->CloseForDatabase();
        }
        for (TmySQLDirectQuery* query : std::vector<TmySQLDirectQuery*>(directQueries_)) query->Close();
    } catch (...) {
        closing_ = false;
        throw;
    }
    engine_->Detach();
    connection_.reset();
    inTransaction_ = false;
    closing_ = false;
    if (AfterDisconnect) AfterDisconnect(*this);
}

void TmySQLDatabase::EnsureConnected() {
    // Opens on demand; RequireConnected below never opens.
    if (!Connected()) Open();
    // A connect ended quietly by OnConnectionFailure leaves nothing to run on.
    if (!Connected()) throw EDatabaseError(kClosedDatabase);
}

void TmySQLDatabase::RequireConnected() const {
    if (!Connected()) throw EDatabaseError(kClosedDatabase);
}

TmySQLEngine& TmySQLDatabase::RequireEngine() {
    EnsureConnected();
    return *engine_;
}

// Gives 0 and ctNone while disconnected instead of failing.
int TmySQLDatabase::ServerVersionNumber() const { return connection_ ? connection_->ServerVersionNumber() : 0; }

TCodeTable TmySQLDatabase::DatabaseCodeTable() const { return connection_ ? connection_->DatabaseCodeTable() : ctNone; }

// --- properties ---

void TmySQLDatabase::RequireClosedOrSame(bool same) const {
    // same set to true always passes; SetReadOnly uses it so that setting the value it already has
    // is allowed while connected.
    if (!same && Connected()) throw EDatabaseError(kOpenDatabase);
}

void TmySQLDatabase::SetMirrored(std::string& field, const std::string& value, const char* key) {
    // An unchanged value returns before the check, so re-setting it while connected does not
    // throw; a change updates both the member and its params_ key.
    if (field == value) return;
    RequireClosedOrSame(false);
    field = value;
    SetNameValue(params_, key, value);
}

void TmySQLDatabase::SetDatabaseName(const std::string& value) { SetMirrored(databaseName_, value, "DatabaseName"); }
void TmySQLDatabase::SetUserName(const std::string& value) { SetMirrored(userName_, value, "UID"); }
void TmySQLDatabase::SetUserPassword(const std::string& value) { SetMirrored(userPassword_, value, "PWD"); }
void TmySQLDatabase::SetHost(const std::string& value) { SetMirrored(host_, value, "Host"); }

void TmySQLDatabase::SetPort(unsigned value) {
    if (value == port_) return;
    RequireClosedOrSame(false);
    port_ = value;
    // params_ holds the port as decimal text.
    SetNameValue(params_, "Port", std::to_string(value));
}

void TmySQLDatabase::SetMaxAllowedPackedSize(unsigned value) {
    if (value == maxAllowedPackedSize_) return;
    RequireClosedOrSame(false);
    maxAllowedPackedSize_ = value;
    SetNameValue(params_, "MaxAllowedPackedSize", std::to_string(value));
}

void TmySQLDatabase::SetConnectionTimeout(unsigned value) {
    if (value == connectionTimeout_) return;
    RequireClosedOrSame(false);
    connectionTimeout_ = value;
    SetNameValue(params_, "TIMEOUT", std::to_string(value));
}

void TmySQLDatabase::SetMultiStatements(bool value) {
    if (value == multiStatements_) return;
    RequireClosedOrSame(false);
    multiStatements_ = value;
    SetNameValue(params_, "MultiStatements", value ? "1" : "0");
}

// Replaces the whole list; the mirrored members such as databaseName_ keep their values.
void TmySQLDatabase::SetParams(const TNameValueList& value) {
    if (value == params_) return;
    RequireClosedOrSame(false);
    params_ = value;
}

void TmySQLDatabase::SetReadOnly(bool value) {
    RequireClosedOrSame(value == readOnly_);
    readOnly_ = value;
}

// Can change at any time; it is read at the next DataSetClosed.
void TmySQLDatabase::SetKeepConnection(bool value) { keepConnection_ = value; }

void TmySQLDatabase::SetMultiThreaded(bool value) {
    multiThreaded_ = value;
    // On a live connection the new mode is applied at once by attaching again.
    if (engine_ && connection_) engine_->Attach(connection_.get(), multiThreaded_);
}

void TmySQLDatabase::SetConnectionCharacterSet(const std::string& value) {
    if (value == connectionCharacterSet_) return;
    connectionCharacterSet_ = value;
    // A new character set drops the collation, so it is sent as SET NAMES alone; while
    // disconnected the statement waits for the next Connect.
    connectionCollation_.clear();
    if (Connected()) SendCharacterSetStatement();
}

void TmySQLDatabase::SetConnectionCollation(const std::string& value) {
    if (value == connectionCollation_) return;
    connectionCollation_ = value;
    if (Connected()) SendCharacterSetStatement();
}

// --- statements ---

std::int64_t TmySQLDatabase::ExecuteSql(const std::string& text) {
    // Connects on demand. Every result is stored and dropped, and the affected row count of the
    // last one is returned.
    TmySQLEngine& engine = RequireEngine();
    auto lock = engine.LockRequests();
    engine.Execute(text);
    std::int64_t affected = 0;
    do {
        TmySQLResult dropped = engine.StoreResult();
        affected = engine.AffectedRows();
    } while (engine.NextResult());
    return affected;
}

std::string TmySQLDatabase::ScalarText(const std::string& text, bool& found, int column) {
    // found is set only when the result has the column and a first row; a NULL value still sets
    // found with "", and a negative or too large column leaves found false.
    found = false;
    TmySQLEngine& engine = RequireEngine();
    auto lock = engine.LockRequests();
    engine.Execute(text);
    std::string value;
    {
        TmySQLResult result = engine.StoreResult();
        if (result && column >= 0 && static_cast<unsigned>(column) < result.FieldCount()) {
            if (MYSQL_ROW row = result.FetchRow()) {
                found = true;
                const unsigned index = static_cast<unsigned>(column);
                if (row[index]) {
                    value.assign(row[index], result.Lengths()[index]);
                    // Text comes back in the program's code page; byte data stays as it is.
                    if (result.Field(index).charsetnr != 63) value = engine.ToClientText(value);
                }
            }
        }
    }
    engine.DrainResults();
    return value;
}

std::string TmySQLDatabase::ScalarTextOr(const std::string& text, const std::string& defaultValue, int column) {
    bool found = false;
    std::string value = ScalarText(text, found, column);
    // The default is used only when no row came back; a NULL value gives "".
    return found ? value : defaultValue;
}

TDateTime TmySQLDatabase::ScalarDateTime(const std::string& text, bool& found, int column) {
    const std::string value = ScalarText(text, found, column);
    if (!found) return 0;
    TDateTime result = 0;
    // Text that does not parse clears found, so ScalarDateTimeOr falls back to its default.
    if (!TextToDateTime(value, result)) {
        found = false;
        return 0;
    }
    return result;
}

TDateTime TmySQLDatabase::ScalarDateTimeOr(const std::string& text, int column, TDateTime defaultValue) {
    bool found = false;
    const TDateTime value = ScalarDateTime(text, found, column);
    return found ? value : defaultValue;
}

int TmySQLDatabase::ScalarInt(const std::string& text, bool& found, int column) {
    // Without a row the empty text gives 0; the caller tells that apart from a real 0 through
    // found.
    return TextToInt(ScalarText(text, found, column));
}

int TmySQLDatabase::ScalarIntOr(const std::string& text, int defaultValue, int column) {
    bool found = false;
    const int value = ScalarInt(text, found, column);
    return found ? value : defaultValue;
}

bool TmySQLDatabase::TextToDateTime(const std::string& text, TDateTime& result) {
    result = 0;
    std::string rest = text;
    TDateTime date = 0;
    // Date fields are read at offsets 0, 5 and 8, and time fields at 11, 14 and 17. A text under
    // 10 characters, such as "10:20:30", is read as a time alone.
    if (text.size() >= 10) {
        const int year = NumberField(text, 0, 4);
        const int month = NumberField(text, 5, 2);
        const int day = NumberField(text, 8, 2);
        // A year, month or day of 0 leaves the date part 0 instead of failing; only a complete
        // date that does not encode is refused.
        if (year > 0 && month > 0 && day > 0 && !TryEncodeDate(year, month, day, date)) return false;
        rest = text.size() > 11 ? text.substr(11, 8) : std::string();
    }
    TDateTime time = 0;
    // The time needs at least 8 characters; a shorter rest leaves the time part 0.
    if (rest.size() > 7) {
        const int hour = NumberField(rest, 0, 2);
        const int minute = NumberField(rest, 3, 2);
        const int second = NumberField(rest, 6, 2);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
        time = EncodeTime(hour, minute, second);
    }
    result = date + time;
    return true;
}

int TmySQLDatabase::TextToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    // Leading spaces and tabs and one sign are skipped, and reading stops at the first non-digit:
    // "  -12abc" gives -12 and "abc" gives 0.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Saturate rather than wrap: a huge number must not turn negative.
        value = std::min(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) value = -value;
    // The cap of INT_MAX + 1 lets "-2147483648" come out as INT_MIN, while "99999999999" clamps to
    // INT_MAX.
    return static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

void TmySQLDatabase::ListTables(const std::string& pattern, std::vector<std::string>& list, bool includeViews) {
    list.clear();
    TmySQLEngine& engine = RequireEngine();
    const int version = ServerVersionNumber();
    // From 50002 the FULL form adds a second column with each table's kind; the pattern is placed
    // inside the LIKE quotes as given.
    std::string sql = version >= 50002 ? "SHOW FULL TABLES" : "SHOW TABLES";
    if (!pattern.empty()) sql += " LIKE '" + pattern + "'";
    auto lock = engine.LockRequests();
    engine.Execute(sql);
    {
        TmySQLResult result = engine.StoreResult();
        // The kind column is used only from 50001 and only when the result has it; rows with a
        // NULL name are skipped.
        const bool hasKind = version >= 50001 && result.FieldCount() >= 2;
        while (MYSQL_ROW row = result.FetchRow()) {
            if (!row[0]) continue;
            if (hasKind && !includeViews && row[1] && Lower(row[1]) == "view") continue;
            list.push_back(engine.ToClientText(row[0]));
        }
    }
    engine.DrainResults();
}

// --- transactions ---

void TmySQLDatabase::StartTransaction() {
    RequireConnected();
    // Already in a transaction it does nothing; the flag is set only after START TRANSACTION
    // succeeds.
    if (inTransaction_) return;
    ExecuteSql("START TRANSACTION");
    inTransaction_ = true;
}

void TmySQLDatabase::Commit() {
    RequireConnected();
    // Whether COMMIT succeeds or fails (deadlock, lost connection), the
    // server no longer holds the transaction afterwards.
    inTransaction_ = false;
    ExecuteSql("COMMIT");
}

void TmySQLDatabase::Rollback() {
    RequireConnected();
    // As with Commit, the flag is cleared before the statement, so a failed ROLLBACK still counts
    // as ending the transaction.
    inTransaction_ = false;
    ExecuteSql("ROLLBACK");
}

// --- datasets and direct queries ---

void TmySQLDatabase::AttachDataSet(TmySQLDataSetLink* dataSet) {
    // A dataset already in the list is not added twice.
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) dataSets_.push_back(dataSet);
}

void TmySQLDatabase::DetachDataSet(TmySQLDataSetLink* dataSet) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

void TmySQLDatabase::DataSetClosed(TmySQLDataSetLink* /*dataSet*/) {
    // The closing dataset must already report not open, otherwise the check below still finds it
    // and the connection stays.
    if (keepConnection_ || closing_ || !Connected()) return;
    const bool anyOpen = std::any_of(dataSets_.begin(), dataSets_.end(),
                                     [](const TmySQLDataSetLink* d) { return d->IsOpenOnDatabase(); });
    if (!anyOpen) Close();
}

void TmySQLDatabase::AttachDirectQuery(TmySQLDirectQuery* query) {
    // Direct queries are kept the same way as datasets, without duplicates.
    if (std::find(directQueries_.begin(), directQueries_.end(), query) == directQueries_.end())
        directQueries_.push_back(query);
}

void TmySQLDatabase::DetachDirectQuery(TmySQLDirectQuery* query) {
    directQueries_.erase(std::remove(directQueries_.begin(), directQueries_.end(), query), directQueries_.end());
}
