#pragma once
// The exception of engine and server failures. Its message follows the two
// classic forms:
//   "MySQL Error Code: (1062)\r\n<server text>"             a server error
//   "DBI Error Code: (10024)\r\n<remembered text> \r\nTable does not exist."
//                                                          an engine condition
#include <string>

#include "EDatabaseError.h"
#include "ServerError.h"

// Engine error codes of the layer's own conditions; 1001 carries a client
// library or server error.
namespace EngineError {
constexpr int ServerFailure = 1001;
constexpr int Bof = 8705;
constexpr int Eof = 8706;
constexpr int NoCurrentRecord = 8709;
constexpr int RecordNotFound = 8710;
constexpr int EndOfBlob = 8711;
constexpr int InvalidParameter = 9986;
constexpr int InvalidHandle = 9990;
constexpr int NoSuchIndex = 9997;
constexpr int InvalidBlobOffset = 9998;
constexpr int InvalidRecordStructure = 10003;
constexpr int NoSuchTable = 10024;
constexpr int InvalidFilterHandle = 10050;
constexpr int NotSufficientTableRights = 10498;
constexpr int NotABlob = 10753;
constexpr int TableReadOnly = 10763;
constexpr int NoAssociatedIndex = 10764;
constexpr int EmptyQuery = 11886;
constexpr int NotSupported = 12289;
constexpr int UpdateAborted = 13062;
}  // namespace EngineError

class EmySQLDatabaseError : public EDatabaseError {
public:
    // Builds the message from the engine code and the remembered server error
    // number and text (see the forms above).
    EmySQLDatabaseError(int engineCode, unsigned serverErrorNumber, const std::string& errorText);

    // An error whose message was composed by the caller (the direct query's
    // "MySQL Error(%d): %s").
    static EmySQLDatabaseError WithMessage(const std::string& message, int engineCode, unsigned serverErrorNumber);

    int ErrorCode() const { return errorCode_; }
    // 0 when the error did not come from the server or the client library.
    unsigned ServerErrorNumber() const { return serverErrorNumber_; }
    ServerErrorKind Kind() const { return ClassifyServerError(serverErrorNumber_); }

    // "At end of table." and the like; "Unknown error" for a code without text.
    static std::string EngineErrorText(int engineCode);
    static std::string FormatMessage(int engineCode, unsigned serverErrorNumber, const std::string& errorText);

private:
    EmySQLDatabaseError(const std::string& message, int engineCode, unsigned serverErrorNumber);

    int errorCode_;
    unsigned serverErrorNumber_;
};
