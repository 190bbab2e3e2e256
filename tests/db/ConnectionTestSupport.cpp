#include "ConnectionTestSupport.h"

#include <sstream>

void ConfigureForScripts(TmySQLDatabase& db, const std::string& databaseName) {
    ConfigureForTestServer(db, databaseName);
    db.SetMultiStatements(true);
}

void EnableGeneralLog() {
    static const bool enabled = [] {
        RunSqlText("", "SET GLOBAL log_output='TABLE'; SET GLOBAL general_log=1;");
        return true;
    }();
    (void)enabled;
}

std::vector<std::string> LoggedStatements(unsigned long threadId) {
    // The log table keeps rows in the order they were written. The client
    // prints one line per row; line breaks inside a statement
    // come out as the two characters "\n".
    const std::string out =
        QuerySqlText("", "SELECT argument FROM mysql.general_log WHERE thread_id = " + std::to_string(threadId) +
                             " AND command_type = 'Query';");
    std::vector<std::string> statements;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) statements.push_back(line);
    return statements;
}

void KillConnection(unsigned long threadId) { RunSqlText("", "KILL " + std::to_string(threadId) + ";"); }
