#pragma once
// The connection component: holds the connection values (Params is their one
// source; every property setter mirrors its value into it), opens and closes
// one server connection, sends the character-set statement after connecting,
// re-opens a dropped connection by itself (OnReconnect tells the program) and
// offers the one-call operations the database helpers are built on.
// Properties are getters with a Set... setter; events are std::function members.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CodeTable.h"
#include "NameValueList.h"
#include "TConnectOptions.h"
#include "TDateTime.h"
#include "TmySQLEngine.h"

class TNativeConnect;
class TmySQLDataSetLink;
class TmySQLDirectQuery;

enum TTransIsolation { tiDirtyRead, tiReadCommitted, tiRepeatableRead };

class TmySQLDatabase {
public:
    using TNotifyEvent = std::function<void(TmySQLDatabase&)>;
    // Fill LoginParams with "UID" and "PWD"; throw to refuse the connect.
    using TBaseDatabaseLoginEvent = std::function<void(TmySQLDatabase&, TNameValueList& loginParams)>;
    using TConnectionFailureEvent = std::function<void(TmySQLDatabase&, const std::string& error)>;
    using TReconnectEvent = std::function<void(TmySQLDatabase&)>;

    explicit TmySQLDatabase(std::string name = {});
    ~TmySQLDatabase();
    TmySQLDatabase(const TmySQLDatabase&) = delete;
    TmySQLDatabase& operator=(const TmySQLDatabase&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- connection ---
    void Open();
    void Close();
    bool Connected() const;
    void SetConnected(bool value) { value ? Open() : Close(); }

    // --- properties mirrored into Params (refused on an open database unless unchanged) ---
    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& value);
    const std::string& UserName() const { return userName_; }
    void SetUserName(const std::string& value);
    const std::string& UserPassword() const { return userPassword_; }
    void SetUserPassword(const std::string& value);
    unsigned Port() const { return port_; }
    void SetPort(unsigned value);
    const std::string& Host() const { return host_; }
    void SetHost(const std::string& value);
    unsigned MaxAllowedPackedSize() const { return maxAllowedPackedSize_; }
    void SetMaxAllowedPackedSize(unsigned value);
    unsigned ConnectionTimeout() const { return connectionTimeout_; }
    void SetConnectionTimeout(unsigned value);
    // Several statements in one request (a script); off by default, so a
    // statement the program builds can never carry a second one.
    bool MultiStatements() const { return multiStatements_; }
    void SetMultiStatements(bool value);
    const TNameValueList& Params() const { return params_; }
    // Writing Params does not change the properties.
    void SetParams(const TNameValueList& value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);

    // --- other properties ---
    TConnectOptions ConnectOptions() const { return connectOptions_; }
    void SetConnectOptions(TConnectOptions value) { connectOptions_ = value; }
    bool KeepConnection() const { return keepConnection_; }
    void SetKeepConnection(bool value);
    // Changing either on an open connection sends the character-set statement
    // again. A new character set empties the collation.
    const std::string& ConnectionCharacterSet() const { return connectionCharacterSet_; }
    void SetConnectionCharacterSet(const std::string& value);
    const std::string& ConnectionCollation() const { return connectionCollation_; }
    void SetConnectionCollation(const std::string& value);
    bool Exclusive() const { return exclusive_; }
    void SetExclusive(bool value) { exclusive_ = value; }
    bool HandleShared() const { return handleShared_; }
    void SetHandleShared(bool value) { handleShared_ = value; }
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool value) { loginPrompt_ = value; }
    TTransIsolation TransIsolation() const { return transIsolation_; }
    void SetTransIsolation(TTransIsolation value) { transIsolation_ = value; }
    bool MultiThreaded() const { return multiThreaded_; }
    void SetMultiThreaded(bool value);
    const std::string& SSLKey() const { return sslKey_; }
    void SetSSLKey(const std::string& value) { sslKey_ = value; }
    const std::string& SSLCert() const { return sslCert_; }
    void SetSSLCert(const std::string& value) { sslCert_ = value; }

    // --- events ---
    TNotifyEvent BeforeConnect;
    TNotifyEvent AfterConnect;
    TNotifyEvent BeforeDisconnect;
    TNotifyEvent AfterDisconnect;
    TBaseDatabaseLoginEvent OnLogin;
    TConnectionFailureEvent OnConnectionFailure;
    TReconnectEvent OnReconnect;

    // --- statements (each connects a closed database first) ---
    // Runs text as one request (several statements separated by ";" allowed),
    // drops every result set, returns the affected rows of the last statement.
    std::int64_t ExecuteSql(const std::string& text);
    std::string ScalarText(const std::string& text, bool& found, int column = 0);
    std::string ScalarTextOr(const std::string& text, const std::string& defaultValue, int column = 0);
    TDateTime ScalarDateTime(const std::string& text, bool& found, int column = 0);
    TDateTime ScalarDateTimeOr(const std::string& text, int column, TDateTime defaultValue);
    int ScalarInt(const std::string& text, bool& found, int column = 0);
    int ScalarIntOr(const std::string& text, int defaultValue, int column = 0);
    // Clears list and fills it with the table names of the current database.
    void ListTables(const std::string& pattern, std::vector<std::string>& list, bool includeViews);

    // --- transactions ---
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }

    // --- for the datasets and direct queries ---
    // The engine exists from the first connect until the database is destroyed.
    TmySQLEngine* Engine() const { return engine_.get(); }
    // Connects when needed and returns the engine.
    TmySQLEngine& RequireEngine();
    TNativeConnect* NativeConnect() const { return connection_.get(); }
    int ServerVersionNumber() const;
    TCodeTable DatabaseCodeTable() const;
    TCodeTable ClientCodeTable() const { return ClientCodeTableOfProgram(); }

    void AttachDataSet(TmySQLDataSetLink* dataSet);
    void DetachDataSet(TmySQLDataSetLink* dataSet);
    // A dataset reports that it closed; with KeepConnection off the database
    // closes once no attached dataset is open.
    void DataSetClosed(TmySQLDataSetLink* dataSet);
    const std::vector<TmySQLDataSetLink*>& DataSets() const { return dataSets_; }

    void AttachDirectQuery(TmySQLDirectQuery* query);
    void DetachDirectQuery(TmySQLDirectQuery* query);

    // The statement sent for the current character set and collation; "" for none.
    std::string CharacterSetStatement() const;
    // The date-time rule of the scalar operations ("yyyy-mm-dd", "yyyy-mm-dd
    // hh:nn:ss" or "hh:nn:ss"; the zero date gives 0). False when the text
    // holds no valid date or time.
    static bool TextToDateTime(const std::string& text, TDateTime& result);
    // Leading blanks, optional sign, digits up to the first non-digit; "" gives 0.
    static int TextToInt(const std::string& text);

private:
    void RequireClosedOrSame(bool same) const;
    void SetMirrored(std::string& field, const std::string& value, const char* key);
    void Connect();
    void FixLoginValues();
    void DetermineDatabaseCodeTable();
    void SendCharacterSetStatement();
    void RaiseReconnect();
    void EnsureConnected();
    void RequireConnected() const;

    std::string name_;
    std::string databaseName_;
    std::string userName_;
    std::string userPassword_;
    unsigned port_ = 3306;
    std::string host_;
    unsigned maxAllowedPackedSize_ = 16;
    bool multiStatements_ = false;
    unsigned connectionTimeout_ = 30;
    TNameValueList params_{"Port=3306", "TIMEOUT=30"};
    bool readOnly_ = false;
    TConnectOptions connectOptions_{coCompress};
    bool keepConnection_ = true;
    std::string connectionCharacterSet_;
    std::string connectionCollation_;
    bool exclusive_ = false;
    bool handleShared_ = false;
    bool loginPrompt_ = false;
    TTransIsolation transIsolation_ = tiReadCommitted;
    bool multiThreaded_ = false;
    std::string sslKey_;
    std::string sslCert_;

    std::unique_ptr<TmySQLEngine> engine_;
    std::unique_ptr<TNativeConnect> connection_;
    bool inTransaction_ = false;
    bool closing_ = false;
    std::vector<TmySQLDataSetLink*> dataSets_;
    std::vector<TmySQLDirectQuery*> directQueries_;
};
