/*
 * Builds the message texts of database error exceptions. The public constructor hands the private
 * one a message from FormatMessage, and keeps the server error number only when there is also
 * error text, so ServerErrorNumber and the message form agree. Engine codes are looked up in a
 * fixed table, with a fallback text for unknown codes. In ETextNotStorable's literal, the break
 * after "\xF3" keeps the following hex digit "d" from extending the escape.
 */
#include "EmySQLDatabaseError.h"

namespace {

struct CodeText {
    int code;
    const char* text;
};

constexpr CodeText kEngineErrorTexts[] = {
    {EngineError::Bof, "At beginning of table."},
    {EngineError::Eof, "At end of table."},
    {EngineError::NoCurrentRecord, "No current record."},
    {EngineError::RecordNotFound, "Could not find record."},
    {EngineError::EndOfBlob, "End of BLOB."},
    {EngineError::InvalidParameter, "Invalid parameter."},
    {EngineError::InvalidHandle, "Invalid handle to the function."},
    {EngineError::NoSuchIndex, "Index does not exist."},
    {EngineError::InvalidBlobOffset, "Invalid offset into the BLOB."},
    {EngineError::InvalidRecordStructure, "Invalid record structure."},
    {EngineError::NoSuchTable, "Table does not exist."},
    {EngineError::InvalidFilterHandle, "Filter handle is invalid."},
    {EngineError::NotSufficientTableRights, "Insufficient table rights for operation. Password required."},
    {EngineError::NotABlob, "Field is not a BLOB."},
    {EngineError::TableReadOnly, "Table is read only."},
    {EngineError::NoAssociatedIndex, "No associated index."},
    {EngineError::EmptyQuery, "Query string is empty."},
    {EngineError::NotSupported, "Capability not supported."},
    {EngineError::UpdateAborted, "Update aborted."},
};

}  // namespace

EmySQLDatabaseError::EmySQLDatabaseError(int engineCode, unsigned serverErrorNumber, const std::string& errorText)
    : EmySQLDatabaseError(FormatMessage(engineCode, serverErrorNumber, errorText), engineCode,
                          serverErrorNumber > 0 && !errorText.empty() ? serverErrorNumber : 0) {}

EmySQLDatabaseError::EmySQLDatabaseError(const std::string& message, int engineCode, unsigned serverErrorNumber)
    : EDatabaseError(message), errorCode_(engineCode), serverErrorNumber_(serverErrorNumber) {}

EmySQLDatabaseError EmySQLDatabaseError::WithMessage(const std::string& message, int engineCode,
                                                     unsigned serverErrorNumber) {
    // Goes through the private constructor, so the caller's message is used as given and
    // FormatMessage is not called.
    return EmySQLDatabaseError(message, engineCode, serverErrorNumber);
}

std::string EmySQLDatabaseError::EngineErrorText(int engineCode) {
    for (const CodeText& entry : kEngineErrorTexts) {
        if (entry.code == engineCode) return entry.text;
    }
    return "Unknown error";
}

std::string EmySQLDatabaseError::FormatMessage(int engineCode, unsigned serverErrorNumber,
                                               const std::string& errorText) {
    if (serverErrorNumber > 0 && !errorText.empty()) {
        return "MySQL Error Code: (" + std::to_string(serverErrorNumber) + ")\r\n" + errorText;
    }
    // The remembered text, possibly empty, is followed by a space and a line break, then the
    // engine code's own text.
    return "DBI Error Code: (" + std::to_string(engineCode) + ")\r\n" + errorText + " \r\n" +
           EngineErrorText(engineCode);
}

// Windows-1250 bytes: "A(z) "X" karakter nem tárolható az adatbázisban ..."
ETextNotStorable::ETextNotStorable(char character)
    : EDatabaseError(std::string("A(z) \"") + character +
                     "\" karakter nem t\xE1rolhat\xF3 az adatb\xE1zisban, mert annak k\xF3"
                     "dlapja (latin2) nem "
                     "tartalmazza. K\xE9rem, cser\xE9lje le vagy t\xF6r\xF6lje, majd mentse \xFAjra."),
      character_(character) {}
