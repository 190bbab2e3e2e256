/*
 * Copies the single settings row into the application state. ReadSettingsRow opens the beallit
 * table read-only. A small reader over the table's current row turns NULLs and a missing row into
 * defaults for text, integer and flag columns before each value is assigned.
 */
#include "SettingsRow.h"

#include "TmySQLTable.h"

namespace {

// The current row's column, or NULL when the table holds no row.
struct RowReader {
    TmySQLTable& table;

    // Checking IsEmpty first means Field is never read on a table without a row, and every
    // accessor goes through this test.
    bool IsNull(const char* column) { return table.IsEmpty() || table.Field(column).IsNull(); }
    std::string Text(const char* column, const std::string& whenNull = {}) {
        return IsNull(column) ? whenNull : table.Field(column).AsString();
    }
    int Integer(const char* column) { return IsNull(column) ? 0 : table.Field(column).AsInteger(); }
    // The null state is passed along with the text, so a NULL flag column is false even though
    // Text turns it into "".
    bool Flag(const char* column) { return IsYes(Text(column), IsNull(column)); }
};

}  // namespace

bool IsYes(const std::string& value, bool isNull) { return !isNull && value == "I"; }

void ReadSettingsRow(TmySQLDatabase& database, TBeall& state) {
    TmySQLTable tblBeallit("TblBeallit");
    tblBeallit.SetDatabase(&database);
    tblBeallit.SetTableName("beallit");
    tblBeallit.SetReadOnly(true);
    tblBeallit.Open();
    RowReader row{tblBeallit};
    state.SignInRequired = row.Flag("vanbelep");
    // The number formats fall back to kDefaultNumberFormat when NULL, while the other text columns
    // fall back to "".
    state.FormatFt = row.Text("formatft", kDefaultNumberFormat);
    state.FormatDb = row.Text("formatdb", kDefaultNumberFormat);
    state.FtpUser = row.Text("ftp_user");
    state.FtpPassword = row.Text("ftp_pwd");
    state.FtpHost = row.Text("ftp_host");
    state.FtpFolder = row.Text("ftp_mappa");
    state.StorePath = row.Text("mentesutvonal");
    state.FtpStore = row.Flag("isftp");
    // Integer columns read 0 when they are NULL or the table is empty.
    state.DefaultGroup = row.Integer("alapcsoport");
    state.DefaultType = row.Integer("alaptipus");
    state.DefaultCurrency = row.Text("alappenznem");
    state.StatusWorkflow = row.Flag("vanstatusz");
    tblBeallit.Close();
}
