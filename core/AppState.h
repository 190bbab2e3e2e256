#pragma once
// The application state record: filled at start-up from the settings row, the
// configuration file, the chosen connection and the sign-in, read by every
// window. Texts are Windows-1250. It starts zeroed; the readers apply the
// defaults (settings row, configuration file).
#include <string>

struct TBeall {
    std::string FormatFt;         // display format of money amounts
    std::string FormatDb;         // display format of quantities
    std::string ColumnFlags;      // Mezok, 17 characters, carried over
    std::string LangFile;         // carried over
    int DefaultGroup = 0;         // alapcsoport
    int DefaultType = 0;          // alaptipus
    std::string DefaultCurrency;  // alappenznem
    std::string LastUser;         // offered at the next sign-in
    bool StatusWorkflow = false;  // vanstatusz = "I"
    bool PrintNonZeroOnly = false;
    int FontSize = 0;
    std::string DatabaseDisplayName;  // field 6 of the connection string
    std::string PrinterName;
    std::string HtmlDir;
    std::string FtpUser;
    std::string FtpPassword;
    std::string FtpHost;
    std::string FtpFolder;
    std::string StorePath;  // mentesutvonal: the document store
    bool FtpStore = false;  // isftp = "I"
    bool FullScreen = false;
    std::string ConnectionString;  // the six fields of this run
    int MainLeft = 0;
    int MainTop = 0;
    int MainHeight = 0;
    int MainWidth = 0;
    // The signed-in user's rights; all true when sign-in is off.
    bool torzsszerkeszt = false;
    bool rendszergazda = false;
    bool alairhat = false;
    bool kifizethet = false;
    bool canins = false;
    bool canedit = false;
    bool candel = false;
    std::string UserName;         // felhasznalo_nev, or "rendszergazda"
    bool SignInRequired = false;  // vanbelep = "I"
};

// The one instance, alive for the whole run.
extern TBeall AppState;
